#include "corner_index.h"

#include "accents.h"
#include "card_index.h"
#include "rank_signs.h"
#include "suit_signs.h"

namespace art {

namespace {

constexpr int index_width = 14;
constexpr int index_height = 30;
constexpr int rank_sign_row = 4;

// Rank and suit sign share one upright axis. Court cards move it a column
// left so that the wide K stays clear of the figure panel.
int index_axis(int rank) { return is_court(rank) ? 6 : 7; }

// The queen's tail needs the row the suit sign would otherwise start on.
int suit_sign_row(int rank) { return rank == queen ? 19 : 18; }

canvas suit_sign_for(int index, bool upper) {
    const suit s = suit_of(index);
    const int rank = rank_of(index);
    const canvas sign = corner_suit_sign(s, is_court(rank));
    if (!is_court(rank)) return sign;
    if (is_red(s)) return with_magenta_edge(sign);
    // The jack and king of clubs wear their cyan in the upper corner only.
    const bool lower_plain = s == suit::clubs && (rank == jack || rank == king);
    return upper || !lower_plain ? with_cyan_foot(sign) : sign;
}

canvas corner_index(int index, bool upper) {
    const int rank = rank_of(index);
    const int axis = index_axis(rank);
    canvas corner(index_width, index_height, ink::transparent);
    const canvas rank_mark = rank_sign(rank, suit_ink(suit_of(index)));
    corner.draw(rank_mark, axis - (rank_mark.width() - 1) / 2, rank_sign_row);
    const canvas suit_mark = suit_sign_for(index, upper);
    corner.draw(suit_mark, axis - (suit_mark.width() - 1) / 2, suit_sign_row(rank));
    return corner;
}

}  // namespace

void draw_corner_indexes(canvas& face, int index) {
    face.draw(corner_index(index, true), 0, 0);
    face.draw(corner_index(index, false).turned(), face.width() - index_width,
              face.height() - index_height);
}

}  // namespace art
