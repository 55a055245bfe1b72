// A PNG file of 8-bit RGB pixels. The image data goes into stored deflate
// blocks: the file is larger than a compressed one, but every viewer reads
// it and the encoder stays short enough to copy.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace hand_of_cards {

// `rgb` holds width * height pixels of three bytes, rows from the top.
std::vector<std::uint8_t> encode_png(int width, int height, std::span<const std::uint8_t> rgb);

}  // namespace hand_of_cards
