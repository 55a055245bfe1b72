#include "designs.h"
#include "shapes.h"

namespace art::backs {

namespace {

// A clownfish facing right: three white bands edged in black, behind the
// head, across the middle and at the root of the tail.
constexpr const char* fish_facing_right = R"(
________________########________________
______________##r#...#rr###_____________
##___________#rrr#...#rrrrr##___________
#r#___________#rr#...#rrrrrrr##_________
#rr#_______###rrr#...#rrrrr#..####______
#rrr#____##rrrrrr#...#rrrrrr#..#rr##____
_#rrr#__#rrrrrrrr#...#rrrrrr#..#rrrr##__
__#rrr#..#rrrrrrr#...#rrrrrr#..#rr##rr#_
___#rr#..#rrrrrrr#...#rrrrrr#..#rr##rrr#
___#rr#..#rrrrrrr#...#rrrrrr#..#rrrrrrr#
___#rr#..#rrrrrrr#...#rrrrrr#..#rrrrrrr#
__#rrr#..#rrrrrrr#...#rrrrrr#..#rrrrrr#_
_#rrr#__#rrrrrrrr#...#rrrrrr#..#rrrr##__
#rrr#____##rrrrrr#...#rrrrrr#..#rr##____
#rr#_______###rrr#...#rrrrr#..####______
#r#___________#rr#...###rrrrr##_________
##___________#rrrr#_____#rrr#___________
______________####_______####___________
)";

struct placement {
    int x, y;
    bool facing_right;
};

// Staggered so that a stock of backs side by side reads as one shoal. The
// left fish keep clear of the inner column, which the side strip shows.
constexpr placement shoal[] = {{3, 3, true}, {30, 26, false}, {3, 50, true}, {30, 74, false}};

}  // namespace

canvas draw_fish() {
    canvas back(card_width, card_height, ink::cyan);
    const canvas right = canvas::from_text(fish_facing_right);
    const canvas left = right.mirrored();
    for (const auto& fish : shoal) back.draw(fish.facing_right ? right : left, fish.x, fish.y);
    close_frame(back);
    return back;
}

}  // namespace art::backs
