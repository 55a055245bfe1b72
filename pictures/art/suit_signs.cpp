/*
 * Holds the suit shapes as text maps, one character to a cell, and turns the one asked for into a
 * coloured canvas. corner_suit_sign and pip choose a map by suit and hand it to inked, which
 * builds a canvas from it and gives the '#' cells that suit's ink. Nothing is kept between calls,
 * so each call builds a new canvas.
 */
#include "suit_signs.h"

namespace art {

namespace {

// Each map's raw string opens with a line break, so canvas::from_text receives one before the
// first row. The rows within a map are equally long, here ten of nine cells.
constexpr const char* corner_spade = R"(
____#____
___###___
__#####__
_#######_
#########
#########
#########
_##_#_##_
____#____
___###___)";

constexpr const char* corner_club = R"(
____###____
___#####___
___#####___
___#####___
_##_###_##_
###########
###########
###########
_###_#_###_
____###____
___#####___)";

// Ten rows of nine cells: two cells narrower than corner_club and one row shorter.
constexpr const char* corner_court_club = R"(
___###___
__#####__
__#####__
_#######_
#########
#########
_##_#_##_
____#____
___###___
__#####__)";

constexpr const char* corner_diamond = R"(
___#___
__###__
__###__
_#####_
#######
_#####_
__###__
__###__
___#___)";

constexpr const char* corner_heart = R"(
_##___##_
####_####
#########
#########
#########
_#######_
__#####__
___###___
____#____)";

constexpr const char* spade_pip = R"(
_______#_______
______###______
_____#####_____
____#######____
___#########___
__###########__
_#############_
###############
###############
###############
_#############_
__####_#_####__
______###______
_____#####_____
____#######____)";

constexpr const char* club_pip = R"(
______###______
_____#####_____
____#######____
____#######____
____#######____
_____#####_____
__###_###_###__
_#############_
###############
###############
###############
_#####_#_#####_
__###_###_###__
_____#####_____
____#######____)";

// Sides bowed slightly inwards: a straight-sided rhombus looks fat at this
// size.
constexpr const char* diamond_pip = R"(
______#______
_____###_____
_____###_____
____#####____
___#######___
__#########__
_###########_
#############
_###########_
__#########__
___#######___
____#####____
_____###_____
_____###_____
______#______)";

constexpr const char* heart_pip = R"(
__####___####__
_######_######_
#######_#######
###############
###############
###############
###############
_#############_
__###########__
___#########___
____#######____
_____#####_____
______###______
______###______
_______#_______)";

// The map fixes the shape and s only the ink, so the caller must pass a matching pair.
canvas inked(const char* map, suit s) {
    canvas sign = canvas::from_text(map);
    sign.recolour('#', suit_ink(s));
    return sign;
}

}  // namespace

canvas corner_suit_sign(suit s, bool court) {
    switch (s) {
    case suit::spades: return inked(corner_spade, s);
    case suit::clubs: return inked(court ? corner_court_club : corner_club, s);
    case suit::diamonds: return inked(corner_diamond, s);
    // Hearts share the default with any value outside the other three suits, so every path returns
    // a canvas.
    default: return inked(corner_heart, s);
    }
}

canvas pip(suit s) {
    switch (s) {
    case suit::spades: return inked(spade_pip, s);
    case suit::clubs: return inked(club_pip, s);
    case suit::diamonds: return inked(diamond_pip, s);
    default: return inked(heart_pip, s);
    }
}

}  // namespace art
