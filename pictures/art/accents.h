// The coloured touches that set the court cards apart from the spot cards.
#pragma once

#include "canvas.h"

namespace art {

// Magenta down the left edge of a red suit sign, from its top through two
// thirds of its height, as if lit from the upper left.
canvas with_magenta_edge(const canvas& sign);

// Cyan at both ends of the bottom row of a black suit sign: the foot of
// its stem.
canvas with_cyan_foot(const canvas& sign);

}  // namespace art
