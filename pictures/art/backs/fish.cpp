#include "designs.h"
#include "shapes.h"

namespace art::backs {

namespace {

// A clownfish facing right: three white bands edged in black, behind the
// head, across the middle and at the root of the tail.
constexpr const char* fish_facing_right = R"(
___________________###...###__________________
________________###rr#...#rr###_______________
_______________#rrrrr#...#rrrrr##_____________
_##__________rrrrrrrr#...#rrrrrrr#..#_________
#rr#_______rrrrrrrrrr#...#rrrrrrr#..#rr_______
#rrr#____rrrrrrrrrrrr#...#rrrrrrrr#..#rrr_____
#rrrr#__r#..#rrrrrrrr#...#rrrrrrrr#..#rrrrr___
#rrrrr#rr#..#rrrrrrrr#...#rrrrrrrr#..#r##rrr__
_#rrrrrrr#..#rrrrrrrr#...#rrrrrrrr#..#r##rrrr_
__#rrrrrr#..#rrrrrrrr#...#rrrrrrrr#..#rrrrrrrr
___#rrrrr#..#rrrrrrrr#...#rrrrrrrr#..#rrrrrrrr
___#rrrrr#..#rrrrrrrr#...#rrrrrrrr#..#rrrrrr#_
__#rrrrrr#..#rrrrrrrr#...#rrrrrrrr#..#rrrrrrrr
_#rrrrrrr#..#rrrrrrrr#...#rrrrrrrr#..#rrrrrrr_
#rrrrr#rr#..#rrrrrrrr#...#rrrrrrrr#..#rrrrrr__
#rrrr#__r#..#rrrrrrrr#...#rrrrrrrr#..#rrrrr___
#rrr#____rrrrrrrrrrrr#...#rrrrrrrr#..#rrr_____
#rr#_______rrrrrrrrrr#...#rrrrrrr#..#rr_______
_##__________rrrrrrrr#...#rrrrrrr#..#_________
_______________####rr#...#rr#####_____________
________________#rrr##...##rrr#_______________
_________________###_#...#_###________________
)";

struct placement {
    int x, y;
    bool facing_right;
};

// Staggered so that a stock of backs side by side reads as one shoal. The
// left fish keep clear of the inner column, which the side strip shows.
constexpr placement shoal[] = {{2, 2, true}, {25, 25, false}, {2, 48, true}, {25, 71, false}};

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
