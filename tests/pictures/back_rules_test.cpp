// The backs and the strips cut from them.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "deck_files.h"

namespace picture_checks {

namespace {

// Each design's colours, largest area first.
const std::string back_colours[8] = {
    "#b-.yr",    // Castle: black, blue, grey, white, yellow, red
    "cr#.",      // Fish: cyan, red, black, white
    "bg#yr.",    // Flowers: blue, green, black, yellow, red, white
    "#by.gcr",   // Weave: black, blue, yellow, white, green, cyan, red
    "y.#rb",     // Hand: yellow, white, black, red, blue
    "b#r.ygm",   // Robot: blue, black, red, white, yellow, green, magenta
    "#ry.gbmc",  // SeaShell: black, red, yellow, white, green, blue, magenta, cyan
    "cy.#bgrm",  // Tropic: cyan, yellow, white, black, blue, green, red, magenta
};

TEST(backs, a_black_frame_runs_round_every_back) {
    for (int design = 0; design < 8; ++design) {
        const art::canvas& picture = back(design).pixels;
        ASSERT_EQ(71, picture.width()) << "back " << design;
        for (int x = 0; x < picture.width(); ++x) {
            EXPECT_EQ('#', picture.at(x, 0)) << "back " << design << " top, column " << x;
            EXPECT_EQ('#', picture.at(x, picture.height() - 1)) << "back " << design << " bottom, column " << x;
        }
        for (int y = 0; y < picture.height(); ++y) {
            EXPECT_EQ('#', picture.at(0, y)) << "back " << design << " left, row " << y;
            EXPECT_EQ('#', picture.at(picture.width() - 1, y)) << "back " << design << " right, row " << y;
        }
    }
}

// Measured inside the frame: the motif's own areas.
TEST(backs, hold_their_designs_colours_largest_area_first) {
    for (int design = 0; design < 8; ++design) {
        const art::canvas& picture = back(design).pixels;
        std::map<char, int> area;
        for (int y = 1; y < picture.height() - 1; ++y)
            for (int x = 1; x < picture.width() - 1; ++x) ++area[picture.at(x, y)];
        std::string present;
        for (const auto& [colour, count] : area) present += colour;
        std::string expected_set = back_colours[design];
        std::sort(expected_set.begin(), expected_set.end());
        EXPECT_EQ(expected_set, present) << "back " << design << " colours";
        const std::string& order = back_colours[design];
        for (std::size_t i = 1; i < order.size(); ++i)
            EXPECT_GE(area[order[i - 1]], area[order[i]])
                << "back " << design << ": '" << order[i - 1] << "' covers " << area[order[i - 1]] << " pixels, '"
                << order[i] << "' " << area[order[i]];
    }
}

TEST(strips, each_top_strip_is_the_top_three_rows_of_its_back) {
    for (int design = 0; design < 8; ++design) {
        const art::canvas& picture = back(design).pixels;
        ASSERT_EQ(96, picture.height()) << "back " << design;
        EXPECT_EQ(picture.cut(0, 0, 71, 3), top_strip(design).pixels) << "top strip " << design;
    }
}

TEST(strips, side_strips_0_3_4_and_7_are_the_two_left_columns_of_their_back) {
    for (const int design : {0, 3, 4, 7}) {
        const art::canvas& picture = back(design).pixels;
        ASSERT_EQ(96, picture.height()) << "back " << design;
        EXPECT_EQ(picture.cut(0, 0, 2, 96), side_strip(design).pixels) << "side strip " << design;
    }
}

TEST(strips, side_strip_6_differs_from_its_back_in_one_black_pixel) {
    const art::canvas& picture = back(6).pixels;
    ASSERT_EQ(96, picture.height());
    EXPECT_EQ('r', picture.at(1, 94)) << "the shell back is red just above the bottom frame";
    art::canvas expected = picture.cut(0, 0, 2, 96);
    expected.set(1, 94, '#');
    EXPECT_EQ(expected, side_strip(6).pixels);
}

// Fish, Flowers and Robot: the back's inner column is its field colour
// from frame to frame; the strip leaves one of those rows out.
TEST(strips, side_strips_1_2_and_5_are_one_field_row_shorter) {
    const std::map<int, char> field_colour{{1, 'c'}, {2, 'b'}, {5, 'b'}};
    for (const auto [design, field] : field_colour) {
        SCOPED_TRACE("design " + std::to_string(design));
        const art::canvas& picture = back(design).pixels;
        ASSERT_EQ(96, picture.height());
        for (int y = 0; y < 96; ++y)
            EXPECT_EQ(y == 0 || y == 95 ? '#' : field, picture.at(1, y)) << "back, column 1, row " << y;
        const art::canvas& strip = side_strip(design).pixels;
        ASSERT_EQ(2, strip.width());
        ASSERT_EQ(95, strip.height());
        for (int y = 0; y < 95; ++y) {
            EXPECT_EQ('#', strip.at(0, y)) << "strip, column 0, row " << y;
            EXPECT_EQ(y == 0 || y == 94 ? '#' : field, strip.at(1, y)) << "strip, column 1, row " << y;
        }
    }
}

}  // namespace

}  // namespace picture_checks
