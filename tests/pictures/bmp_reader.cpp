/*
 * Decodes a BMP held in memory into a canvas of palette characters. The header is read field by
 * field at fixed offsets, and the pixels are touched only once its size, depth and data length
 * have been checked against the file.
 */
#include "bmp_reader.h"

namespace picture_checks {

namespace {

// Little-endian: the loop runs from the highest byte down, so the bytes 47 00 give 0x0047. Bytes
// past the end count as zero.
std::uint32_t le(const std::vector<std::uint8_t>& file, std::size_t at, int bytes) {
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = value << 8 | (at + i < file.size() ? file[at + i] : 0);
    return value;
}

struct named_colour {
    std::uint8_t r, g, b;
    char key;
};

constexpr named_colour nine_colours[] = {
    {0xFF, 0xFF, 0xFF, '.'}, {0x00, 0x00, 0x00, '#'}, {0x80, 0x80, 0x80, '-'},
    {0xFF, 0x00, 0x00, 'r'}, {0x00, 0xFF, 0x00, 'g'}, {0x00, 0x00, 0xFF, 'b'},
    {0xFF, 0xFF, 0x00, 'y'}, {0x00, 0xFF, 0xFF, 'c'}, {0xFF, 0x00, 0xFF, 'm'},
};

char key_of(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    for (const auto& colour : nine_colours)
        if (colour.r == r && colour.g == g && colour.b == b) return colour.key;
    return '?';
}

}  // namespace

// A 14-byte file header comes first, then the info header from offset 14; the last field ends at
// byte 54.
bmp_header read_header(const std::vector<std::uint8_t>& file) {
    bmp_header h;
    h.type = le(file, 0, 2);
    h.file_size = le(file, 2, 4);
    h.reserved1 = le(file, 6, 2);
    h.reserved2 = le(file, 8, 2);
    h.pixel_offset = le(file, 10, 4);
    h.info_size = le(file, 14, 4);
    h.width = static_cast<std::int32_t>(le(file, 18, 4));
    // Signed because a top-down picture has a negative height, which read_pixels turns away.
    h.height = static_cast<std::int32_t>(le(file, 22, 4));
    h.planes = le(file, 26, 2);
    h.bits_per_pixel = le(file, 28, 2);
    h.compression = le(file, 30, 4);
    h.image_size = le(file, 34, 4);
    h.x_pixels_per_metre = static_cast<std::int32_t>(le(file, 38, 4));
    h.y_pixels_per_metre = static_cast<std::int32_t>(le(file, 42, 4));
    h.colours_used = le(file, 46, 4);
    h.colours_important = le(file, 50, 4);
    return h;
}

// Rounds up by integer division: width 71 gives 213 bytes, (213 + 3) / 4 * 4 = 216; width 2 gives
// 6, padded to 8.
std::uint32_t padded_row_size(int width) { return (static_cast<std::uint32_t>(width) * 3 + 3) / 4 * 4; }

art::canvas read_pixels(const std::vector<std::uint8_t>& file) {
    const bmp_header h = read_header(file);
    if (h.bits_per_pixel != 24 || h.width <= 0 || h.height <= 0 || h.width > 4096 || h.height > 4096)
        return art::canvas(0, 0);
    const std::uint32_t row_size = padded_row_size(h.width);
    // The 64-bit product keeps a large offset from wrapping past the check.
    if (h.pixel_offset + std::uint64_t{row_size} * h.height > file.size()) return art::canvas(0, 0);
    art::canvas picture(h.width, h.height);
    for (int row = 0; row < h.height; ++row) {
        const std::size_t start = h.pixel_offset + std::size_t{row_size} * row;
        const int y = h.height - 1 - row;  // stored bottom row first
        for (int x = 0; x < h.width; ++x) {
            const std::size_t at = start + 3 * static_cast<std::size_t>(x);
            // Pixels are stored blue, green, red, hence the reversed indexes.
            picture.set(x, y, key_of(file[at + 2], file[at + 1], file[at]));
        }
    }
    return picture;
}

}  // namespace picture_checks
