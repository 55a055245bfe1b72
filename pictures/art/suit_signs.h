// The suit shapes: the small signs of the corner indexes and the pips of the
// card body, in the suit's ink on a transparent ground.
#pragma once

#include "canvas.h"
#include "card_index.h"

namespace art {

// Sign under the rank in a corner index. Court cards take a narrower club,
// so that the index clears their figure panel.
canvas corner_suit_sign(suit s, bool court);

// Pip of the card body: 15 by 15, the diamond 13 by 15.
canvas pip(suit s);

}  // namespace art
