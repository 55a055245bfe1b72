/*
 * Holds each sign as a text map in '#' and '_', parses the one asked for and then inks it. Every
 * map has an odd width, 7, 9 or 11 columns, so the corner drawing can centre it exactly on its
 * axis column. A new sign of even width would sit half a pixel off.
 */
#include "rank_signs.h"

#include "card_index.h"

namespace art {

namespace {

// Two-pixel strokes throughout: at twelve rows a one-pixel stroke vanishes
// at arm's length, and the bars must survive the half turn of the lower
// index without looking thinner than the upright one.
constexpr const char* ace_sign = R"(
____###____
____###____
___##_##___
___##_##___
__##___##__
__##___##__
__##___##__
_#########_
_##_____##_
_##_____##_
###_____###
###_____###)";

constexpr const char* two_sign = R"(
_#####_
#######
##___##
_____##
____###
___###_
__###__
_###___
###____
##_____
#######
#######)";

constexpr const char* three_sign = R"(
_#####_
#######
##___##
_____##
_____##
__####_
__####_
_____##
_____##
##___##
#######
_#####_)";

constexpr const char* four_sign = R"(
_____##__
____###__
___####__
__##_##__
_##__##__
##___##__
#########
#########
_____##__
_____##__
_____##__
_____##__)";

constexpr const char* five_sign = R"(
#######
#######
##_____
##_____
######_
#######
_____##
_____##
_____##
##___##
#######
_#####_)";

constexpr const char* six_sign = R"(
__####_
_##____
##_____
##_____
######_
#######
##___##
##___##
##___##
##___##
#######
_#####_)";

constexpr const char* seven_sign = R"(
#######
#######
_____##
_____##
____##_
____##_
___##__
___##__
__##___
__##___
__##___
__##___)";

constexpr const char* eight_sign = R"(
_#####_
#######
##___##
##___##
##___##
_#####_
#######
##___##
##___##
##___##
#######
_#####_)";

// The one is a bare bar, which keeps both digits within nine columns: two, a gap, then six.
constexpr const char* ten_sign = R"(
##__####_
##_######
##_##__##
##_##__##
##_##__##
##_##__##
##_##__##
##_##__##
##_##__##
##_##__##
##_######
##__####_)";

constexpr const char* jack_sign = R"(
_######
_######
____##_
____##_
____##_
____##_
____##_
____##_
##__##_
##__##_
######_
_####__)";

// Fourteen rows: drawn from row 4 of the corner it ends at row 17, which is why the queen's suit
// sign starts at 19.
constexpr const char* queen_sign = R"(
_#####_
#######
##___##
##___##
##___##
##___##
##___##
##___##
##_#_##
##__###
#######
_######
____###
_____##)";

// Nine columns on the court axis 6 cover columns 2 to 10; the panel outline stands at 12.
constexpr const char* king_sign = R"(
##____###
##___###_
##__###__
##_###___
#####____
####_____
#####____
##_###___
##__###__
##___###_
##____###
##_____##)";

// Ranks count from zero, so a number card's case is one below the number it shows: case 1 is the
// two. Any rank not listed gets the king.
canvas sign_shape(int rank) {
    switch (rank) {
    case ace: return canvas::from_text(ace_sign);
    case 1: return canvas::from_text(two_sign);
    case 2: return canvas::from_text(three_sign);
    case 3: return canvas::from_text(four_sign);
    case 4: return canvas::from_text(five_sign);
    case 5: return canvas::from_text(six_sign);
    case 6: return canvas::from_text(seven_sign);
    case 7: return canvas::from_text(eight_sign);
    // The nine is the six given a half turn, so the pair match exactly.
    case 8: return canvas::from_text(six_sign).turned();
    case ten: return canvas::from_text(ten_sign);
    case jack: return canvas::from_text(jack_sign);
    case queen: return canvas::from_text(queen_sign);
    default: return canvas::from_text(king_sign);
    }
}

}  // namespace

canvas rank_sign(int rank, char colour) {
    canvas sign = sign_shape(rank);
    // Only '#' is replaced, so the transparent ground stays as it is.
    sign.recolour('#', colour);
    return sign;
}

}  // namespace art
