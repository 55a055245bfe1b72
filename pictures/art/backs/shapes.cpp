/*
 * Draws shapes in integer arithmetic alone. Areas are yes-or-no tests on a pixel, so a shape may
 * reach past the picture's edges, while lines are stepped from pixel to pixel.
 */
#include "shapes.h"

#include <cstdlib>

namespace art::backs {

void fill_disc(canvas& picture, int cx, int cy, int r, const mixture& mix) {
    // The extra r keeps single pixels from sticking out at the four poles.
    const int limit = r * r + r;
    // With r = 3 the limit is 12, so the top row keeps dx from -1 to 1 (1 + 9 = 10).
    fill_region(
        picture,
        [&](int x, int y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= limit; }, mix);
}

bool in_ellipse(int x, int y, point centre, int a, int b) {
    const long dx = x - centre.x, dy = y - centre.y;
    return dx * dx * b * b + dy * dy * a * a <= long(a) * a * b * b;
}

void fill_polygon(canvas& picture, std::span<const point> corners, const mixture& mix) {
    fill_region(
        picture,
        [&](int x, int y) {
            // Doubled coordinates test the pixel's centre without fractions.
            const int px = 2 * x + 1;
            const int py = 2 * y + 1;
            bool inside = false;
            for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
                const int xi = 2 * corners[i].x + 1, yi = 2 * corners[i].y + 1;
                const int xj = 2 * corners[j].x + 1, yj = 2 * corners[j].y + 1;
                // An end exactly on the row counts with those of smaller y, so an outline passing
                // through a corner crosses once. Level edges drop out here, which keeps yj - yi
                // nonzero.
                if ((yi > py) == (yj > py)) continue;
                // Where the edge crosses the row py, compared without division.
                const long lhs = static_cast<long>(px - xi) * (yj - yi);
                const long rhs = static_cast<long>(xj - xi) * (py - yi);
                // Both sides were multiplied by yj - yi, so a negative one reverses the
                // comparison.
                if ((yj > yi) ? lhs < rhs : lhs > rhs) inside = !inside;
            }
            return inside;
        },
        mix);
}

void draw_line(canvas& picture, point a, point b, char c) {
    const int dx = std::abs(b.x - a.x), sx = a.x < b.x ? 1 : -1;
    const int dy = -std::abs(b.y - a.y), sy = a.y < b.y ? 1 : -1;
    int error = dx + dy;
    for (;;) {
        picture.set(a.x, a.y, c);
        if (a.x == b.x && a.y == b.y) return;
        // From (0, 0) to (3, 1) the error starts at 2, and y steps together with x on the way to
        // (2, 1).
        const int twice = 2 * error;
        if (twice >= dy) error += dy, a.x += sx;
        if (twice <= dx) error += dx, a.y += sy;
    }
}

void close_frame(canvas& picture) {
    picture.frame_rect(0, 0, picture.width(), picture.height(), ink::black);
}

}  // namespace art::backs
