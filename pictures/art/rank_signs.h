// The rank letters and numbers of the corner indexes.
#pragma once

#include "canvas.h"

namespace art {

inline constexpr int rank_sign_height = 12;

// Rank sign of rank 0 (ace) to 12 (king) in the given ink, on a transparent
// ground. 12 rows tall; the queen's tail hangs two rows lower.
canvas rank_sign(int rank, char colour);

}  // namespace art
