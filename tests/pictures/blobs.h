// Connected areas of one colour: how the checker finds pips without
// knowing how they were drawn.
#pragma once

#include <functional>
#include <vector>

#include "canvas.h"

namespace picture_checks {

struct blob {
    int left, top, right, bottom;  // inclusive bounds
    std::vector<std::pair<int, int>> pixels;

    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
    int centre_x() const { return (left + right) / 2; }
    int centre_y() const { return (top + bottom) / 2; }
};

// Areas of pixels for which `member` holds, joined through edges and
// corners alike, in the order of their first pixel row by row.
std::vector<blob> find_blobs(const art::canvas& picture, const std::function<bool(int x, int y)>& member);

// The blob cut out of its picture: its own pixels in their colours, the
// rest of its bounding box transparent.
art::canvas blob_shape(const art::canvas& picture, const blob& area);

}  // namespace picture_checks
