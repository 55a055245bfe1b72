/*
 * Encodes 8-bit RGB pixels as a PNG file in memory without compressing them. The rows, each led by
 * a filter byte, are wrapped in a zlib stream of stored blocks, and that stream becomes the one
 * image data chunk between header and end chunk. Two checksums are involved: Adler-32 over the
 * rows inside the stream, and CRC-32 over each chunk. The output therefore is slightly larger than
 * the pixels.
 */
#include "png.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>

namespace hand_of_cards {

namespace {

// CRC-32 of ISO 3309, which every chunk carries over its type and data.
class crc32 {
public:
    // Can be called repeatedly: the running value carries over, so pieces added in order give the
    // same result as one span.
    void add(std::span<const std::uint8_t> bytes) {
        for (const std::uint8_t byte : bytes) value_ = table()[(value_ ^ byte) & 0xFF] ^ (value_ >> 8);
    }
    // The register starts with all bits set and is inverted only here, so reading the value does
    // not disturb further adds.
    std::uint32_t value() const { return ~value_; }

private:
    static const std::array<std::uint32_t, 256>& table() {
        // Built on first use and shared by all checksums afterwards.
        static const std::array<std::uint32_t, 256> entries = [] {
            std::array<std::uint32_t, 256> result{};
            for (std::uint32_t index = 0; index < result.size(); ++index) {
                std::uint32_t entry = index;
                // One step per bit, lowest first: the polynomial is in reflected form, which is
                // why the shifts go right.
                for (int bit = 0; bit < 8; ++bit) entry = (entry >> 1) ^ (entry & 1 ? 0xEDB88320u : 0);
                result[index] = entry;
            }
            return result;
        }();
        return entries;
    }

    std::uint32_t value_ = 0xFFFFFFFFu;
};

// The zlib stream's trailer: Adler-32 of the uncompressed data.
std::uint32_t adler32(std::span<const std::uint8_t> bytes) {
    constexpr std::uint32_t modulus = 65521;
    std::uint32_t low = 1;
    std::uint32_t high = 0;
    for (const std::uint8_t byte : bytes) {
        // Reducing at every byte keeps both sums below 65521, so no addition can overflow. The
        // single byte 97 gives low = 98 and high = 98, hence 0x00620062.
        low = (low + byte) % modulus;
        high = (high + low) % modulus;
    }
    return (high << 16) | low;
}

void append_big_endian(std::vector<std::uint8_t>& out, std::uint32_t value) {
    out.insert(out.end(), {static_cast<std::uint8_t>(value >> 24), static_cast<std::uint8_t>(value >> 16),
                           static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value)});
}

void append_chunk(std::vector<std::uint8_t>& out, std::string_view type, std::span<const std::uint8_t> data) {
    // The length counts the data alone, not the type or the checksum.
    append_big_endian(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t type_start = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    crc32 checksum;
    // Starts at the type, leaving the length out. The span is taken after both inserts, since
    // growing the vector may move its bytes.
    checksum.add(std::span(out).subspan(type_start));
    append_big_endian(out, checksum.value());
}

// A zlib stream of stored blocks: each block holds at most 65535 bytes,
// preceded by its length and the length's complement, little-endian.
std::vector<std::uint8_t> zlib_stored(std::span<const std::uint8_t> data) {
    constexpr std::size_t largest_block = 65535;
    std::vector<std::uint8_t> out{0x78, 0x01};  // deflate, 32K window, no dictionary
    std::span<const std::uint8_t> rest = data;
    // The body runs at least once, so empty data still yields the one final block a stream needs.
    do {
        // 70000 bytes become a block of 65535, not final, and a final one of 4465. The latter is
        // 0x1171 with complement 0xEE8E, written as 71 11 8E EE.
        const std::size_t size = std::min(rest.size(), largest_block);
        const bool final_block = size == rest.size();
        const auto length = static_cast<std::uint16_t>(size);
        const auto complement = static_cast<std::uint16_t>(~length);
        out.insert(out.end(), {static_cast<std::uint8_t>(final_block ? 1 : 0), static_cast<std::uint8_t>(length),
                               static_cast<std::uint8_t>(length >> 8), static_cast<std::uint8_t>(complement),
                               static_cast<std::uint8_t>(complement >> 8)});
        out.insert(out.end(), rest.begin(), rest.begin() + size);
        rest = rest.subspan(size);
    } while (!rest.empty());
    // Unlike the block lengths, this trailer is big-endian, and it covers the data without the
    // block headers.
    append_big_endian(out, adler32(data));
    return out;
}

}  // namespace

std::vector<std::uint8_t> encode_png(int width, int height, std::span<const std::uint8_t> rgb) {
    // Widened before multiplying, so the product is not computed in int. A negative width gives a
    // meaningless value here, but the test below rejects it first.
    const std::size_t row_bytes = static_cast<std::size_t>(width) * 3;
    if (width <= 0 || height <= 0 || rgb.size() != row_bytes * height)
        throw std::invalid_argument("encode_png: the pixels do not match the size");

    // Each row starts with its filter type; 0 leaves the row as it is.
    std::vector<std::uint8_t> rows;
    rows.reserve((row_bytes + 1) * height);
    // The size check above guarantees that the pixels divide into whole rows, so the last step
    // ends exactly at the end.
    for (std::size_t start = 0; start < rgb.size(); start += row_bytes) {
        rows.push_back(0);
        rows.insert(rows.end(), rgb.begin() + start, rgb.begin() + start + row_bytes);
    }

    std::vector<std::uint8_t> header;
    append_big_endian(header, static_cast<std::uint32_t>(width));
    append_big_endian(header, static_cast<std::uint32_t>(height));
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits a sample, RGB, deflate, the standard filters, no interlace

    std::vector<std::uint8_t> file{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // The header has to be the first chunk and IEND the last; IEND has no data, but still carries
    // a length of 0 and a checksum over its type.
    append_chunk(file, "IHDR", header);
    append_chunk(file, "IDAT", zlib_stored(rows));
    append_chunk(file, "IEND", {});
    return file;
}

}  // namespace hand_of_cards
