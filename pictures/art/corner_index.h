// The corner indexes: rank sign over suit sign at the top left, and the same
// given a half turn at the bottom right.
#pragma once

#include "canvas.h"

namespace art {

// Both corner indexes of the card with the given index, drawn on its face.
void draw_corner_indexes(canvas& face, int index);

}  // namespace art
