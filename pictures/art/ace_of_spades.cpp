#include "ace_of_spades.h"

namespace art {

namespace {

constexpr const char* silhouette = R"(
___________________#___________________
__________________###__________________
__________________###__________________
_________________#####_________________
________________#######________________
_______________#########_______________
______________###########______________
_____________#############_____________
____________###############____________
___________#################___________
__________###################__________
_________#####################_________
________#######################________
_______#########################_______
______###########################______
_____#############################_____
____###############################____
___#################################___
___#################################___
__###################################__
__###################################__
_#####################################_
_#####################################_
_#####################################_
#######################################
#######################################
#######################################
#######################################
_#####################################_
_################_###_################_
__##############__###__##############__
___############___###___############___
____##########____###____##########____
______######_____#####_____######______
_________________#####_________________
________________#######________________
_______________#########_______________
_____________#############_____________
___________#################___________)";

// Two ovals linked through each other, crossing over and under in turn: the
// upright one rises into the spade's point, the wide one spans its lobes.
// The breaks beside each crossing show which strand passes beneath.
constexpr const char* knot = R"(
__________...__________
_________.___._________
________._____.________
________._____.________
_______._______._______
_______________._______
____.........._._..____
__..___________.___..__
_._____._______._____._
.______._______.______.
_._____._______._____._
__..____.__________..__
____..._._.........____
_________._____________
__________...__________)";
constexpr int knot_left = 8, knot_top = 10;

// Below this row the stem is too narrow for a line inside it.
constexpr int stem_row = 33;

bool inside(const canvas& shape, int x, int y) {
    return shape.contains(x, y) && shape.at(x, y) != ink::transparent;
}

// Pixels of the shape with every neighbour within `depth` also inside it.
bool deep_inside(const canvas& shape, int x, int y, int depth) {
    for (int dy = -depth; dy <= depth; ++dy)
        for (int dx = -depth; dx <= depth; ++dx)
            if (!inside(shape, x + dx, y + dy)) return false;
    return true;
}

}  // namespace

canvas large_spade() {
    canvas spade = canvas::from_text(silhouette);
    const canvas shape = spade;
    // The inner outline runs two pixels in from the edge: the edge of the
    // shape eroded twice.
    for (int y = 0; y < stem_row; ++y)
        for (int x = 0; x < shape.width(); ++x)
            if (deep_inside(shape, x, y, 2) && !deep_inside(shape, x, y, 3))
                spade.set(x, y, ink::white);
    spade.draw(canvas::from_text(knot), knot_left, knot_top);
    return spade;
}

}  // namespace art
