// The large spade of the ace of spades, the deck's signature.
#pragma once

#include "canvas.h"

namespace art {

inline constexpr int large_spade_size = 39;

// 39 by 39: a black spade on a transparent ground, worked inside with white
// lines.
canvas large_spade();

}  // namespace art
