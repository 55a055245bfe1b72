// Geometry for the backs: areas given by a test on each pixel, so that
// curves, discs and slopes are drawn by code and stay exact when edited.
#pragma once

#include <span>

#include "mixture.h"

namespace art::backs {

struct point {
    int x, y;
};

// Paints every pixel of the picture for which `inside(x, y)` holds.
template <typename Region>
void fill_region(canvas& picture, Region inside, const mixture& mix) {
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (inside(x, y)) picture.set(x, y, mix.at(x, y));
}

// Paints the region with `paint(x, y)` inside a black outline: the region's
// pixels that have a neighbour outside it.
template <typename Region, typename Paint>
void fill_outlined(canvas& picture, Region inside, Paint paint) {
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            if (!inside(x, y)) continue;
            const bool edge =
                !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1);
            picture.set(x, y, edge ? ink::black : paint(x, y));
        }
}

// Inside the ellipse of half axes a and b about `centre`, tested without
// fractions.
bool in_ellipse(int x, int y, point centre, int a, int b);

// A disc of radius r about (cx, cy); the centre may lie off the picture.
void fill_disc(canvas& picture, int cx, int cy, int r, const mixture& mix);

// Pixels whose centres lie inside the polygon (even-odd rule).
void fill_polygon(canvas& picture, std::span<const point> corners, const mixture& mix);

// A line one pixel thick from a to b, both ends included.
void draw_line(canvas& picture, point a, point b, char c);

// The black frame along all four edges that every back has.
void close_frame(canvas& picture);

}  // namespace art::backs
