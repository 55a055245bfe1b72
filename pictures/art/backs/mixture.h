// Shading with nine colours: two or three of them mixed pixel by pixel in a
// 2 by 2 tile. The tile is aligned to the picture's grid, not to the shape
// being filled, so neighbouring areas of one mixture join without a seam.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "../canvas.h"

namespace art::backs {

struct mixture {
    // Top-left, top-right, bottom-left, bottom-right of each 2 by 2 block.
    std::array<char, 4> tile;

    char at(int x, int y) const { return tile[(y & 1) * 2 + (x & 1)]; }
};

constexpr mixture flat(char c) { return {{c, c, c, c}}; }
// Half and half.
constexpr mixture checker(char a, char b) { return {{a, b, b, a}}; }
// One pixel of `spot` in each 2 by 2 block of `base`.
constexpr mixture dots(char base, char spot) { return {{spot, base, base, base}}; }
// Half `base`, the other half shared by two colours.
constexpr mixture checker3(char base, char a, char b) { return {{base, a, b, base}}; }

// A letter of a shading map and the mixture that it stands for.
struct swatch {
    char key;
    mixture mix;
};

// Draws a map of text rows with its top-left corner at (x, y), like a pixel
// map, but a character listed in `legend` paints its mixture, phased by
// the picture's grid. Other characters are colours, or transparent.
void paint(canvas& picture, std::string_view map, std::span<const swatch> legend, int x = 0,
           int y = 0);

void fill_rect(canvas& picture, int x, int y, int w, int h, const mixture& mix);

}  // namespace art::backs
