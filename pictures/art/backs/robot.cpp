#include "designs.h"
#include "shapes.h"

namespace art::backs {

namespace {

constexpr int centre = card_width / 2;

// A red box with a black outline, doubled on the shadow side, and the
// white glint of a light from the upper left: the robot's way of looking
// like painted tin.
void tin_box(canvas& back, int x, int y, int w, int h) {
    back.fill_rect(x, y, w, h, ink::red);
    back.frame_rect(x, y, w, h, ink::black);
    back.fill_rect(x + w - 2, y + 1, 1, h - 2, ink::black);
    back.fill_rect(x + 1, y + h - 2, w - 2, 1, ink::black);
    back.fill_rect(x + 2, y + 1, w / 3, 1, ink::white);
    back.fill_rect(x + 1, y + 2, 1, h / 3, ink::white);
}

// Rings of a limb: black bands across a red tube.
void ringed(canvas& back, int x, int y, int w, int h) {
    tin_box(back, x, y, w, h);
    for (int row = y + 3; row < y + h - 1; row += 3) back.fill_rect(x, row, w, 1, ink::black);
}

void eye(canvas& back, int cx, int cy) {
    fill_disc(back, cx, cy, 5, flat(ink::black));
    fill_disc(back, cx, cy, 4, flat(ink::white));
    fill_disc(back, cx, cy, 1, flat(ink::black));
}

// An open claw, drawn for the left hand; the right hand is its mirror image.
constexpr const char* claw = R"(
__#######__
_#rrrrrrr#_
#rr.rrrrrr#
#rr#####rr#
#r#_____#r#
#r#_____#r#
#r#_____#r#
_#_______#_
)";

// The flat foot of the left leg; the right foot is its mirror image.
constexpr const char* foot = R"(
____############____
___#r..rrrrrrrrrr#__
__#r.rrrrrrrrrrrrr#_
_#rrrrrrrrrrrrrrrrr#
#rrrrrrrrrrrrrrrrrr#
####################
)";

constexpr const char* knob = R"(
___###___
__#.rr#__
_#.rrrr#_
_#rrrrr#_
#########
)";

constexpr const char* teeth = R"(
###############
#y#y#y#y#y#y#y#
#y#y#y#y#y#y#y#
###############
)";

void head(canvas& back) {
    back.draw_centred(canvas::from_text(knob), centre, 5);
    tin_box(back, centre - 18, 7, 37, 23);
    // Bolts on each side of the head, where the ears would be.
    for (const int side : {centre - 21, centre + 19}) {
        back.fill_rect(side, 13, 3, 6, ink::black);
        back.fill_rect(side + 1, 14, 1, 4, ink::red);
    }
    eye(back, centre - 8, 15);
    eye(back, centre + 8, 15);
    back.draw_centred(canvas::from_text(teeth), centre, 25);
    back.fill_rect(centre - 6, 30, 13, 3, ink::red);
    back.frame_rect(centre - 6, 29, 13, 5, ink::black);
    back.fill_rect(centre - 6, 31, 13, 1, ink::black);
}

void chest(canvas& back) {
    tin_box(back, centre - 23, 33, 47, 30);
    const int left = centre - 17, top = 37;
    back.fill_rect(left, top, 35, 22, ink::black);
    // The dial, its needle towards the upper right.
    fill_disc(back, left + 8, top + 7, 5, flat(ink::white));
    draw_line(back, {left + 8, top + 7}, {left + 11, top + 4}, ink::black);
    fill_disc(back, left + 20, top + 7, 3, flat(ink::green));
    fill_disc(back, left + 28, top + 7, 2, flat(ink::magenta));
    back.set(left + 19, top + 5, ink::white);
    back.set(left + 27, top + 6, ink::white);
    // The grille, yellow with a blue dot in every other hole.
    back.fill_rect(left + 3, top + 14, 29, 6, ink::yellow);
    for (int y = top + 15; y < top + 20; y += 2)
        for (int x = left + 4; x < left + 32; x += 2) back.set(x, y, ink::blue);
}

void limbs(canvas& back) {
    const canvas left_claw = canvas::from_text(claw);
    ringed(back, 4, 35, 8, 27);
    back.draw(left_claw, 3, 62);
    ringed(back, card_width - 12, 35, 8, 27);
    back.draw(left_claw.mirrored(), card_width - 14, 62);

    const canvas left_foot = canvas::from_text(foot);
    ringed(back, centre - 16, 63, 12, 26);
    ringed(back, centre + 5, 63, 12, 26);
    back.draw(left_foot, centre - 21, 89);
    back.draw(left_foot.mirrored(), centre + 2, 89);
}

// What the right claw holds: a little red-and-white chequered ball.
void toy(canvas& back) {
    const int cx = card_width - 9, cy = 72;
    fill_disc(back, cx, cy, 4, flat(ink::black));
    fill_disc(back, cx, cy, 3, checker(ink::red, ink::white));
}

}  // namespace

canvas draw_robot() {
    canvas back(card_width, card_height, ink::blue);
    limbs(back);
    chest(back);
    head(back);
    toy(back);
    close_frame(back);
    return back;
}

}  // namespace art::backs
