#include "designs.h"
#include "shapes.h"

namespace art::backs {

namespace {

// Black against the night sky: three towers, lit windows, a row of three
// windows glowing yellow over red, and the arched gate.
constexpr const char* castle = R"(
________________##_##_###_##_##________________
_______________#################_______________
________________###############________________
________________###############________________
________________###############________________
________________#######y#######________________
________________######yyy######________________
________________######yyy######________________
_##_##_#_##_##__###############__##_##_#_##_##_
_#############__###############__#############_
__###########___###############___###########__
__###########___###y###y###y###___###########__
__###########___##yyy#yyy#yyy##___###########__
__###########___##rrr#rrr#rrr##___###########__
__#####y#####___##rrr#rrr#rrr##___#####y#####__
__#####y#####___###############___#####y#####__
__#####y#####___###############___#####y#####__
__###########___###############___###########__
__###########___###############___###########__
__###########___###############___###########__
__############_#################_############__
__###########################################__
__#####y###############################y#####__
__####yyy#############################yyy####__
__####yyy#############################yyy####__
__###########################################__
__###########################################__
__###########################################__
__###########################################__
__####################---####################__
__###################-#-#-###################__
__##################-#-#-#-##################__
__##################-#-#-#-##################__
__##################-------##################__
__##################-------##################__
__##################-------##################__
__##################-------##################__
__##################-------##################__
)";

// Two beats of a bat's wings.
constexpr const char* bat_gliding = R"(
#_____#
##_#_##
_#####_
__#_#__
)";

constexpr const char* bat_flapping = R"(
##___##
_##_##_
__###__
___#___
)";

constexpr int castle_left = 4, castle_top = 15;
constexpr int castle_width = 47;
constexpr int ground = castle_top + 37;
constexpr int hill_shoulder = castle_left + castle_width - 1;
constexpr int horizon = 62;

// The hill's crest: high under the castle and on the left, then a long
// slope down to the right.
int hill_top(int x) {
    if (x < castle_left) return ground - 6 + x * 3 / 4;
    if (x <= hill_shoulder) return ground;
    return ground + (x - hill_shoulder) * 3 / 2;
}

// The path's middle every six rows from the gate down to the bottom edge,
// and its half width there: it winds, and widens as it comes nearer.
struct path_step {
    int middle, half_width;
};
constexpr path_step path[] = {{27, 2}, {26, 3}, {22, 3}, {19, 3}, {19, 4},
                              {23, 4}, {29, 5}, {33, 6}, {34, 7}};
constexpr int path_rows = 6;

void draw_path(canvas& back) {
    constexpr int steps = sizeof path / sizeof path[0];
    point outline[2 * steps];
    for (int i = 0; i < steps; ++i) {
        const int y = ground + i * path_rows;
        outline[i] = {path[i].middle - path[i].half_width, y};
        outline[2 * steps - 1 - i] = {path[i].middle + path[i].half_width, y};
    }
    fill_polygon(back, outline, flat(ink::grey));
}

// Two thin streaks, the upper one shorter, drifting across the top left.
bool in_cloud(int x, int y) {
    return in_ellipse(x, y, {19, 10}, 16, 2) || in_ellipse(x, y, {26, 6}, 10, 2);
}

void moon(canvas& back) {
    fill_disc(back, 58, 1, 11, flat(ink::white));
    back.fill_rect(53, 3, 2, 2, ink::grey);
    back.fill_rect(60, 7, 2, 1, ink::grey);
    back.set(56, 9, ink::grey);
    back.set(63, 3, ink::grey);
}

}  // namespace

canvas draw_castle() {
    canvas back(card_width, card_height, ink::blue);
    moon(back);
    for (const point star : {point{6, 4}, point{41, 3}, point{35, 12}, point{3, 17},
                             point{45, 19}, point{66, 16}, point{10, 27}})
        back.set(star.x, star.y, ink::white);
    fill_region(back, in_cloud, checker(ink::white, ink::blue));
    // The valley beyond the hill, lying in the dark.
    fill_region(back, [](int x, int y) { return y >= horizon && x > hill_shoulder; },
                checker(ink::blue, ink::black));
    fill_region(back, [](int x, int y) { return y >= hill_top(x); }, flat(ink::black));
    draw_path(back);
    back.draw(canvas::from_text(castle), castle_left, castle_top);
    const canvas gliding = canvas::from_text(bat_gliding);
    const canvas flapping = canvas::from_text(bat_flapping);
    back.draw(gliding, 54, 22);
    back.draw(flapping, 61, 30);
    back.draw(gliding, 55, 38);
    close_frame(back);
    return back;
}

}  // namespace art::backs
