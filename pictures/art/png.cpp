/*
 * Builds a PNG in memory from a canvas. The encode function turns the pixels into filtered rows,
 * zlib_runs packs those into one zlib stream through the bit_writer, and put_chunk wraps header,
 * data and end mark with their lengths and checksums. Nothing is streamed: every stage holds its
 * full result in a vector before the next one starts.
 */
#include "png.h"

#include <array>
#include <optional>
#include <string_view>

namespace art {

namespace {

std::uint32_t crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc = 0) {
    // Built once, on the first call, and then shared by all later ones.
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    // Inverted on entry and again on return, so a returned value can be passed back in as crc to
    // carry on over further data.
    crc = ~crc;
    for (std::size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

void put_u32be(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

// The length counts the body alone, while the checksum covers type and body; hence start is taken
// after the length is written.
void put_chunk(std::vector<std::uint8_t>& out, std::string_view type,
               const std::vector<std::uint8_t>& body) {
    put_u32be(out, static_cast<std::uint32_t>(body.size()));
    const auto start = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), body.begin(), body.end());
    put_u32be(out, crc32(out.data() + start, out.size() - start));
}

// Deflate's bit stream: values least significant bit first, Huffman codes
// most significant bit first.
class bit_writer {
public:
    void put(std::uint32_t value, int bits) {
        for (int i = 0; i < bits; ++i) put_bit((value >> i) & 1);
    }
    void put_code(std::uint32_t code, int bits) {
        for (int i = bits - 1; i >= 0; --i) put_bit((code >> i) & 1);
    }
    std::vector<std::uint8_t> finish() {
        // A partly filled last byte goes out with its unused high bits zero. The bytes are moved
        // away, so the writer is spent after this call.
        if (used_) bytes_.push_back(current_);
        return std::move(bytes_);
    }

private:
    void put_bit(std::uint32_t bit) {
        current_ |= static_cast<std::uint8_t>(bit << used_);
        if (++used_ == 8) {
            bytes_.push_back(current_);
            current_ = 0;
            used_ = 0;
        }
    }
    std::vector<std::uint8_t> bytes_;
    std::uint8_t current_ = 0;
    int used_ = 0;
};

// The fixed literal/length code of deflate.
void put_symbol(bit_writer& bits, int symbol) {
    // Literal bytes are 0 to 255, 256 ends the block, and 257 upwards are repeat lengths. The code
    // lengths differ by range, so the bounds must stay exactly as they are.
    if (symbol < 144) bits.put_code(0x30 + symbol, 8);
    else if (symbol < 256) bits.put_code(0x190 + symbol - 144, 9);
    else if (symbol < 280) bits.put_code(symbol - 256, 7);
    else bits.put_code(0xC0 + symbol - 280, 8);
}

// A repeat of the byte just before, `length` 3 to 258 times.
void put_repeat(bit_writer& bits, int length) {
    static constexpr int bases[] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                    31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
    static constexpr int extra[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                    2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
    // Finds the largest base not above length; the extra bits carry the rest. Length 100 gives
    // base 99 at code 22, so symbol 279 is followed by the value 1 in four bits. Below 3 the
    // search would run off the front of the table.
    int code = 28;
    while (bases[code] > length) --code;
    put_symbol(bits, 257 + code);
    bits.put(length - bases[code], extra[code]);
    bits.put_code(0, 5);  // distance 1
}

// Filtered rows are mostly zeros, so runs of one byte are all the
// compression a sheet of flat colours needs.
std::vector<std::uint8_t> zlib_runs(const std::vector<std::uint8_t>& raw) {
    bit_writer bits;
    bits.put(1, 1);  // the last block
    bits.put(1, 2);  // fixed codes
    std::size_t pos = 0;
    while (pos < raw.size()) {
        put_symbol(bits, raw[pos]);
        std::size_t run = 0;
        while (pos + 1 + run < raw.size() && run < 258 && raw[pos + 1 + run] == raw[pos]) ++run;
        // A repeat needs at least three bytes, so a shorter run is dropped and its bytes are
        // written as literals on the next passes. Ten equal bytes become one literal and a repeat
        // of nine.
        if (run >= 3) put_repeat(bits, static_cast<int>(run));
        else run = 0;
        pos += 1 + run;
    }
    put_symbol(bits, 256);
    std::vector<std::uint8_t> out{0x78, 0x01};
    const auto deflated = bits.finish();
    out.insert(out.end(), deflated.begin(), deflated.end());
    // Adler-32 over the uncompressed bytes, as zlib requires. Both sums stay below 65521, so each
    // fits its 16-bit half.
    std::uint32_t a = 1, b = 0;
    for (auto byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    put_u32be(out, (b << 16) | a);
    return out;
}

std::vector<std::uint8_t> encode(const canvas& picture, int scale, std::optional<rgb> ground) {
    const std::uint32_t width = picture.width() * scale;
    const std::uint32_t height = picture.height() * scale;
    const std::size_t row_bytes = std::size_t{width} * 3;
    std::vector<std::uint8_t> raw, row(row_bytes), above(row_bytes);
    raw.reserve((row_bytes + 1) * height);
    for (std::uint32_t y = 0; y < height; ++y) {
        for (std::uint32_t x = 0; x < width; ++x) {
            const char key = picture.at(x / scale, y / scale);
            // Without a ground, a transparent pixel reaches colour_of, which throws.
            const rgb c = ground && key == ink::transparent ? *ground : colour_of(key);
            row[3 * x] = c.r, row[3 * x + 1] = c.g, row[3 * x + 2] = c.b;
        }
        // "Up" where a row repeats the one above, else "Sub": either way
        // flat colour becomes zeros.
        const bool repeat = y > 0 && row == above;
        // The filter type leads each row: 2 is Up, 1 is Sub. Sub takes away the same channel of
        // the pixel to the left, three bytes back, modulo 256.
        raw.push_back(repeat ? 2 : 1);
        for (std::size_t i = 0; i < row_bytes; ++i)
            raw.push_back(static_cast<std::uint8_t>(repeat ? 0 : row[i] - (i >= 3 ? row[i - 3] : 0)));
        // Keeps this row for the next comparison; the old buffer left in row is fully overwritten
        // on the next pass.
        above.swap(row);
    }
    std::vector<std::uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> header;
    put_u32be(header, width);
    put_u32be(header, height);
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8-bit RGB, no interlace
    put_chunk(out, "IHDR", header);
    put_chunk(out, "IDAT", zlib_runs(raw));
    put_chunk(out, "IEND", {});
    return out;
}

}  // namespace

std::vector<std::uint8_t> encode_png(const canvas& picture, int scale) { return encode(picture, scale, {}); }

std::vector<std::uint8_t> encode_png(const canvas& picture, int scale, rgb ground) {
    return encode(picture, scale, ground);
}

}  // namespace art
