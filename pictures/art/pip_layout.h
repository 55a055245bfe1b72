// Where the pips of a spot card stand.
#pragma once

#include <vector>

namespace art {

struct point {
    int x, y;
};

// Pips centred on this row or below are drawn turned, point or stem up, so
// the card reads the same from either end.
inline constexpr int first_turned_pip_row = 57;

// Pip centres of the spot card with the given index (rank ace to ten); the
// ace of spades has none, its large spade stands alone.
std::vector<point> pip_centres(int index);

}  // namespace art
