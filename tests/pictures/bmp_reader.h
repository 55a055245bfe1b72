// Reads the pictures back as a client would see them, written apart from
// the encoder so that a fault in one is not copied into the other.
#pragma once

#include <cstdint>
#include <vector>

#include "canvas.h"

namespace picture_checks {

struct bmp_header {
    std::uint16_t type = 0;
    std::uint32_t file_size = 0;
    std::uint16_t reserved1 = 0, reserved2 = 0;
    std::uint32_t pixel_offset = 0;
    std::uint32_t info_size = 0;
    std::int32_t width = 0, height = 0;
    std::uint16_t planes = 0, bits_per_pixel = 0;
    std::uint32_t compression = 0, image_size = 0;
    std::int32_t x_pixels_per_metre = 0, y_pixels_per_metre = 0;
    std::uint32_t colours_used = 0, colours_important = 0;
};

// Zeros for whatever a file too short to hold the headers lacks.
bmp_header read_header(const std::vector<std::uint8_t>& file);

// The picture as palette characters, top row first; a colour outside the
// nine comes back as '?'. An empty canvas when the headers do not describe
// a bottom-up 24-bit picture that the file holds whole.
art::canvas read_pixels(const std::vector<std::uint8_t>& file);

// Row size the format prescribes: three bytes a pixel, padded to four.
std::uint32_t padded_row_size(int width);

}  // namespace picture_checks
