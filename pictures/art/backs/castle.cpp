#include <cmath>

#include "designs.h"
#include "shapes.h"

namespace art::backs {

namespace {

// Black against the night sky: three towers, lit windows, a row of three
// windows glowing yellow over red, and the arched gate.
constexpr const char* castle = R"(
______________#_#_#_#_#_#_#______________
______________#############______________
______________#############______________
______________#############______________
______________######y######______________
______________#####yyy#####______________
______________#####yyy#####______________
______________#############______________
#_#_#_#_#_____#############_____#_#_#_#_#
#########_____#############_____#########
#########_____#############_____#########
#########_____#############_____#########
#########_____##y###y###y##_____#########
####y####_____#yyy#yyy#yyy#_____####y####
####y####_____#rrr#rrr#rrr#_____####y####
####y####_____#rrr#rrr#rrr#_____####y####
#########_____#############_____#########
#########_____#############_____#########
#########_#_#_#############_#_#_#########
#########################################
#########################################
#########################################
#########################################
#########################################
#########################################
#########################################
###################---###################
##################-----##################
#################-------#################
#################-------#################
#################-------#################
#################-------#################
#################-------#################
#################-------#################
)";

constexpr const char* bat = R"(
#_____#
##_#_##
_#####_
___#___
)";

constexpr int castle_left = 8, castle_top = 18;
constexpr int gate_x = castle_left + 20, ground = castle_top + 34;
constexpr int horizon = 62;

// The hill's crest: high under the castle and on the left, then a long
// slope down to the right.
int hill_top(int x) {
    if (x < castle_left) return ground - 6 + x * 3 / 4;
    if (x <= castle_left + 40) return ground;
    return ground + (x - castle_left - 40) * 3 / 2;
}

// The path winds from the gate down to the bottom edge, widening as it
// comes nearer.
bool on_path(int x, int y) {
    if (y < ground) return false;
    const double t = (y - ground) / double(card_height - ground);
    const double middle = gate_x - 12 * std::sin(t * 3.3);
    const double half = 1.5 + t * 5;
    return std::abs(x - middle) <= half;
}

}  // namespace

canvas draw_castle() {
    canvas back(card_width, card_height, ink::blue);
    fill_disc(back, 58, 1, 11, flat(ink::white));
    fill_region(back, [](int x, int y) {
        const double dx = (x - 20) / 16.0, dy = (y - 9) / 3.0;
        return dx * dx + dy * dy <= 1;
    }, checker(ink::white, ink::blue));
    fill_region(back, [](int x, int y) { return y >= horizon && x > castle_left + 40; },
                checker(ink::blue, ink::black));
    fill_region(back, [](int x, int y) { return y >= hill_top(x); }, flat(ink::black));
    fill_region(back, on_path, flat(ink::grey));
    back.draw(canvas::from_text(castle), castle_left, castle_top);
    const canvas one_bat = canvas::from_text(bat);
    back.draw(one_bat, 52, 26);
    back.draw(one_bat, 60, 34);
    back.draw(one_bat, 54, 42);
    close_frame(back);
    return back;
}

}  // namespace art::backs
