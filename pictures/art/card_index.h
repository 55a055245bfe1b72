// How a card index splits into suit and rank, and the ink each suit is
// printed in.
#pragma once

#include "canvas.h"

namespace art {

enum class suit { spades, clubs, diamonds, hearts };

inline constexpr int ace = 0;
inline constexpr int ten = 9;
inline constexpr int jack = 10;
inline constexpr int queen = 11;
inline constexpr int king = 12;

inline suit suit_of(int index) { return static_cast<suit>(index / 13); }
inline int rank_of(int index) { return index % 13; }
inline bool is_court(int rank) { return rank >= jack; }
inline bool is_red(suit s) { return s == suit::diamonds || s == suit::hearts; }
inline char suit_ink(suit s) { return is_red(s) ? ink::red : ink::black; }

}  // namespace art
