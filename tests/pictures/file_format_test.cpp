// The files themselves: how the resource script names them, their headers,
// their sizes, and that the build wrote exactly what the source draws.
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "bmp.h"
#include "bmp_reader.h"
#include "deck_files.h"

namespace picture_checks {

namespace {

using art::picture_kind;

struct size {
    int width, height;
};

// Element 26 is the one face that is 70 columns wide. At three bytes a pixel its rows take 210
// bytes, stored as 212, where a 71-column row takes 213, stored as 216.
size expected_size(const deck_picture& picture) {
    switch (picture.kind) {
    case picture_kind::face: return {picture.element == 26 ? 70 : 71, 96};
    case picture_kind::back: return {71, 96};
    case picture_kind::top: return {71, 3};
    // Whatever is not a face, back or top lands here, so a new picture_kind would be given the
    // size of a side strip.
    default: {
        const int design = picture.element;
        return {2, design == 1 || design == 2 || design == 5 ? 95 : 96};
    }
    }
}

TEST(picture_files, resource_script_names_one_file_for_each_resource_id) {
    const auto lines = resource_script();
    EXPECT_EQ(76u, lines.size());
    static const std::regex line(R"(^(\d+) RCDATA "pictures/[a-z0-9_]+\.bmp"$)");
    std::set<std::string> files;
    for (const auto& text : lines) {
        EXPECT_TRUE(std::regex_match(text, line)) << text;
    }
    // The line count and the pattern would still pass if one id were missing and another listed
    // twice, so each id of the deck is looked at too. An empty name means no line was found; empty
    // bytes mean the named file gave no data.
    for (const auto& picture : deck()) {
        EXPECT_FALSE(picture.file.empty()) << "no line for resource " << picture.resource_id;
        EXPECT_FALSE(picture.bytes.empty()) << picture.label() << ": cannot read " << picture.file;
        EXPECT_TRUE(files.insert(picture.file).second) << picture.file << " is named twice";
    }
}

TEST(picture_files, headers_describe_bottom_up_24_bit_pictures_without_colour_table) {
    for (const auto& picture : deck()) {
        SCOPED_TRACE(picture.label());
        const bmp_header h = read_header(picture.bytes);
        const size expected = expected_size(picture);
        // For a 71 by 96 picture this is 216 * 96 = 20736, so file_size must be 20790.
        const std::uint32_t image_size = padded_row_size(expected.width) * expected.height;
        // The shift binds before the or: 0x42 | 0x4D00 gives 0x4D42, which is "BM" when stored low
        // byte first.
        EXPECT_EQ('B' | 'M' << 8, h.type);
        EXPECT_EQ(54 + image_size, h.file_size);
        EXPECT_EQ(h.file_size, picture.bytes.size());
        EXPECT_EQ(0, h.reserved1);
        EXPECT_EQ(0, h.reserved2);
        // The 14-byte file header and the 40-byte info header come first, and with no colour table
        // the pixels follow at once.
        EXPECT_EQ(54u, h.pixel_offset);
        EXPECT_EQ(40u, h.info_size);
        EXPECT_EQ(expected.width, h.width);
        // A positive height is what marks the rows as stored bottom up; a top-down bitmap has a
        // negative one.
        EXPECT_EQ(expected.height, h.height);
        EXPECT_EQ(1, h.planes);
        EXPECT_EQ(24, h.bits_per_pixel);
        EXPECT_EQ(0u, h.compression);
        EXPECT_EQ(image_size, h.image_size);
        EXPECT_EQ(3790, h.x_pixels_per_metre);
        EXPECT_EQ(3800, h.y_pixels_per_metre);
        EXPECT_EQ(0u, h.colours_used);
        EXPECT_EQ(0u, h.colours_important);
    }
}

TEST(picture_files, rows_are_filled_up_with_zero_bytes) {
    for (const auto& picture : deck()) {
        const size expected = expected_size(picture);
        const std::uint32_t row_size = padded_row_size(expected.width);
        for (int row = 0; row < expected.height; ++row)
            for (std::uint32_t at = expected.width * 3; at < row_size; ++at) {
                // A file that is too short ends the whole test here, before the read below can run
                // past its bytes.
                const std::size_t offset = 54 + row * row_size + at;
                ASSERT_LT(offset, picture.bytes.size()) << picture.label();
                EXPECT_EQ(0, picture.bytes[offset]) << picture.label() << ", stored row " << row;
            }
    }
}

// The sum is 59 pictures of 20790 bytes (51 faces, 8 backs), the narrow face with 20406, 8 tops of
// 702, and 5 sides of 822 and 3 of 814.
TEST(picture_files, the_deck_takes_1259184_bytes) {
    std::size_t total = 0;
    for (const auto& picture : deck()) total += picture.bytes.size();
    EXPECT_EQ(1'259'184u, total);
}

// A second drawing in this process, compared byte for byte with the first
// and with the build's files: no clock, no unseeded randomness and no
// unordered walk has crept into the artwork.
TEST(picture_files, the_build_wrote_what_the_source_draws_every_time) {
    for (const auto& picture : deck()) {
        const art::picture_ref ref{picture.kind, picture.element};
        const auto first = art::encode_bmp(art::draw_picture(ref));
        const auto second = art::encode_bmp(art::draw_picture(ref));
        EXPECT_TRUE(first == second) << picture.label() << " differs between two drawings";
        EXPECT_TRUE(first == picture.bytes) << picture.label() << " differs from " << picture.file;
    }
}

}  // namespace

}  // namespace picture_checks
