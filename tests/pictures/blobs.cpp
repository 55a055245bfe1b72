/*
 * Finds connected areas by a flood fill that starts at each unvisited member pixel met in row
 * order, and can copy one such area out as a picture of its own. The caller's predicate alone
 * decides membership, so an area may mix several colours.
 */
#include "blobs.h"

#include <algorithm>

namespace picture_checks {

std::vector<blob> find_blobs(const art::canvas& picture, const std::function<bool(int x, int y)>& member) {
    // One char per pixel, not vector<bool>, since visited() hands out a char reference.
    std::vector<char> seen(static_cast<std::size_t>(picture.width()) * picture.height(), 0);
    auto visited = [&](int x, int y) -> char& { return seen[static_cast<std::size_t>(y) * picture.width() + x]; };
    std::vector<blob> blobs;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            if (visited(x, y) || !member(x, y)) continue;
            blob area{x, y, x, y, {}};
            std::vector<std::pair<int, int>> pending{{x, y}};
            // Pixels are marked when queued, not when taken out, so none enters the list twice.
            visited(x, y) = 1;
            while (!pending.empty()) {
                const auto [px, py] = pending.back();
                pending.pop_back();
                area.pixels.push_back({px, py});
                area.left = std::min(area.left, px);
                area.right = std::max(area.right, px);
                area.top = std::min(area.top, py);
                area.bottom = std::max(area.bottom, py);
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = px + dx, ny = py + dy;
                        // The bounds test must come first: visited() indexes without checking.
                        if (!picture.contains(nx, ny) || visited(nx, ny) || !member(nx, ny)) continue;
                        visited(nx, ny) = 1;
                        pending.push_back({nx, ny});
                    }
            }
            blobs.push_back(std::move(area));
        }
    return blobs;
}

art::canvas blob_shape(const art::canvas& picture, const blob& area) {
    art::canvas shape(area.width(), area.height(), art::ink::transparent);
    // Subtracting left and top moves the bounding box to (0, 0).
    for (const auto [x, y] : area.pixels) shape.set(x - area.left, y - area.top, picture.at(x, y));
    return shape;
}

}  // namespace picture_checks
