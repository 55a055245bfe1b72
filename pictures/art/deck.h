// The deck's artwork: what each of the 76 pictures shows. Plain C++, no
// platform headers, so the artwork can be drawn and checked anywhere.
#pragma once

#include "canvas.h"

namespace art {

inline constexpr int card_width = 71;
inline constexpr int card_height = 96;

// Face of the card with index 0 to 51 (suit * 13 + rank; suits spades, clubs,
// diamonds, hearts; ranks ace, 2 to 10, jack, queen, king).
canvas draw_face(int index);

// Upper half of the court figure of a court card (index with rank 10, 11 or
// 12): 45 by 36 pixels, the inside of the figure panel's top half. The face
// drawing puts the panel outline, this half, the same half turned by 180
// degrees beneath it, and the suit pips in the panel corners.
inline constexpr int figure_width = 45;
inline constexpr int figure_height = 36;
canvas draw_court_figure(int index);

// Back of design 0 to 7 (Castle, Fish, Flowers, Weave, Hand, Robot, SeaShell,
// Tropic), frame included.
canvas draw_back(int design);

// The edge strips, cut from a back by the strip rule.
canvas cut_top_strip(const canvas& back, int design);
canvas cut_side_strip(const canvas& back, int design);

}  // namespace art
