#include "bmp.h"

namespace art {

namespace {

constexpr std::uint32_t headers_size = 14 + 40;
// About 96 dots an inch. Nothing scales by it, but every file states it,
// the two axes a hair apart, and the headers must match to the byte.
constexpr std::uint32_t pixels_per_metre_across = 3790;
constexpr std::uint32_t pixels_per_metre_down = 3800;

void put_u16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void put_u32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

}  // namespace

std::vector<std::uint8_t> encode_bmp(const canvas& picture) {
    const std::uint32_t width = picture.width();
    const std::uint32_t height = picture.height();
    const std::uint32_t row_size = (width * 3 + 3) / 4 * 4;
    const std::uint32_t image_size = row_size * height;

    std::vector<std::uint8_t> out;
    out.reserve(headers_size + image_size);
    out.push_back('B');
    out.push_back('M');
    put_u32(out, headers_size + image_size);
    put_u16(out, 0);
    put_u16(out, 0);
    put_u32(out, headers_size);

    put_u32(out, 40);
    put_u32(out, width);
    put_u32(out, height);  // positive: bottom row first
    put_u16(out, 1);
    put_u16(out, 24);
    put_u32(out, 0);  // BI_RGB
    // Readers may take a 0 here for "work it out", but not all of them do.
    put_u32(out, image_size);
    put_u32(out, pixels_per_metre_across);
    put_u32(out, pixels_per_metre_down);
    put_u32(out, 0);
    put_u32(out, 0);

    for (int y = picture.height() - 1; y >= 0; --y) {
        for (int x = 0; x < picture.width(); ++x) {
            const rgb c = colour_of(picture.at(x, y));
            out.insert(out.end(), {c.b, c.g, c.r});
        }
        out.resize(out.size() + (row_size - width * 3), 0);
    }
    return out;
}

}  // namespace art
