// The court cards: the figure panel, its two pips, and the accents that set
// the courts apart.
#include <gtest/gtest.h>

#include <string>

#include "blobs.h"
#include "deck_files.h"
#include "face_facts.h"

namespace picture_checks {

namespace {

// Thirteen cards to a suit, with jack, queen and king at ranks 10 to 12: clubs start at 13, so
// theirs are 23, 24 and 25.
constexpr int court_cards[] = {10, 11, 12, 23, 24, 25, 36, 37, 38, 49, 50, 51};

// Both bounds are inclusive, so a box whose top equals its bottom counts a single row. The
// comparison adds 1 for each match.
int count_in(const art::canvas& picture, const box& area, char colour) {
    int count = 0;
    for (int y = area.top; y <= area.bottom; ++y)
        for (int x = area.left; x <= area.right; ++x) count += picture.at(x, y) == colour;
    return count;
}

int count_all(const art::canvas& picture, char colour) {
    return count_in(picture, {0, 0, picture.width() - 1, picture.height() - 1}, colour);
}

// The loops leave out the outer frame, which has its own test. What lies inside the panel is not
// looked at, nor are the two corner indexes, since both hold drawing that is not plain white.
TEST(court_cards, the_figure_panel_is_outlined_in_black_on_a_white_face) {
    for (const int index : court_cards) {
        SCOPED_TRACE("face " + std::to_string(index));
        const art::canvas& picture = face(index).pixels;
        const box panel = figure_panel;
        const box upper_index = corner_area(index);
        const box lower_index = upper_index.turned(picture.width());
        for (int y = 1; y < picture.height() - 1; ++y)
            for (int x = 1; x < picture.width() - 1; ++x) {
                // On the panel's border when inside the box and on one of its four sides. The box
                // maps onto itself in the half turn of a 71-wide face: 70 - 58 = 12 and 95 - 84 =
                // 11.
                const bool outline = panel.holds(x, y) && (x == panel.left || x == panel.right ||
                                                            y == panel.top || y == panel.bottom);
                if (outline)
                    EXPECT_EQ('#', picture.at(x, y)) << "outline at (" << x << ", " << y << ")";
                else if (!panel.holds(x, y) && !upper_index.holds(x, y) && !lower_index.holds(x, y))
                    EXPECT_EQ('.', picture.at(x, y)) << "outside the panel at (" << x << ", " << y << ")";
            }
    }
}

TEST(court_cards, a_pip_beside_each_head_the_lower_one_turned) {
    for (const int index : court_cards) {
        SCOPED_TRACE("face " + std::to_string(index));
        const art::canvas& picture = face(index).pixels;
        const box area = panel_pip_area(index);
        const char ink = suit_colour(index);
        const char accent = is_red_card(index) ? 'm' : 'c';
        // The accent counts as part of the pip, since magenta pixels on a red sign's outline would
        // otherwise shrink its bounds. Limiting the predicate to the area keeps the fill from
        // running on into the figure.
        const auto pips = find_blobs(picture, [&](int x, int y) {
            return area.holds(x, y) && (picture.at(x, y) == ink || picture.at(x, y) == accent);
        });
        ASSERT_FALSE(pips.empty());
        // Blobs come in the order of their first pixel row by row, so the front one is whichever
        // starts highest; later ones in the area are ignored.
        const blob& pip = pips.front();
        EXPECT_EQ(suit_number(index) == 2 ? 13 : 15, pip.width());
        EXPECT_EQ(15, pip.height());
        // For a jack the area spans columns 42 to 56, centre 49. A 15-wide pip fills it, and a
        // 13-wide one must stand in columns 43 to 55 to have the same centre.
        EXPECT_EQ((area.left + area.right) / 2, pip.centre_x());
        EXPECT_EQ((area.top + area.bottom) / 2, pip.centre_y());
        for (int y = area.top; y <= area.bottom; ++y)
            for (int x = area.left; x <= area.right; ++x)
                EXPECT_EQ(picture.at(x, y), picture.at(picture.width() - 1 - x, picture.height() - 1 - y))
                    << "the lower pip differs from the upper one turned, at (" << x << ", " << y << ")";
    }
}

// Looks at the four edge neighbours only, so a pixel meeting white just at a corner does not count
// as outline. Neighbours off the picture are skipped.
bool touches_white(const art::canvas& picture, int x, int y) {
    for (const auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
        if (picture.contains(x + dx, y + dy) && picture.at(x + dx, y + dy) == '.') return true;
    return false;
}

TEST(court_cards, red_suit_signs_carry_30_to_40_magenta_pixels_on_their_outlines) {
    for (const int index : court_cards) {
        if (!is_red_card(index)) continue;
        SCOPED_TRACE("face " + std::to_string(index));
        const art::canvas& picture = face(index).pixels;
        // Two corner signs and two panel pips. The four boxes do not overlap, so no magenta pixel
        // is counted twice in the sum below.
        const box signs[] = {suit_sign_area(index), suit_sign_area(index).turned(picture.width()),
                             panel_pip_area(index), panel_pip_area(index).turned(picture.width())};
        int on_signs = 0;
        for (const box& sign : signs) {
            const int here = count_in(picture, sign, 'm');
            EXPECT_GT(here, 0) << "a suit sign without magenta at (" << sign.left << ", " << sign.top << ")";
            on_signs += here;
            for (int y = sign.top; y <= sign.bottom; ++y)
                for (int x = sign.left; x <= sign.right; ++x)
                    if (picture.at(x, y) == 'm')
                        EXPECT_TRUE(touches_white(picture, x, y)) << "magenta inside the sign at (" << x << ", " << y << ")";
        }
        // Equal totals prove that no magenta lies elsewhere, without a scan of the remaining area.
        EXPECT_EQ(count_all(picture, 'm'), on_signs) << "magenta away from the suit signs";
        EXPECT_GE(on_signs, 30);
        EXPECT_LE(on_signs, 40);
    }
}

// Where a corner suit sign ends: its bottom row upright, its top row turned.
int sign_foot_row(const art::canvas& picture, const box& area, bool turned) {
    // -1 means nothing found yet, so the first non-white pixel is always taken; after that only a
    // lower row replaces it, or a higher one when turned.
    int foot = -1;
    for (int y = area.top; y <= area.bottom; ++y)
        for (int x = area.left; x <= area.right; ++x)
            if (picture.at(x, y) != '.' && (foot < 0 || (turned ? y < foot : y > foot))) foot = y;
    return foot;
}

TEST(court_cards, black_corner_suit_signs_carry_two_cyan_pixels_at_the_foot_of_the_stem) {
    for (const int index : court_cards) {
        if (is_red_card(index)) continue;
        SCOPED_TRACE("face " + std::to_string(index));
        const art::canvas& picture = face(index).pixels;
        const bool upper_only = index == 23 || index == 25;  // jack and king of clubs
        const box upper = suit_sign_area(index);
        const box lower = upper.turned(picture.width());
        const int upper_foot = sign_foot_row(picture, upper, false);
        const int lower_foot = sign_foot_row(picture, lower, true);
        // The box is one row high, so only cyan in the foot row itself counts.
        EXPECT_EQ(2, count_in(picture, {upper.left, upper_foot, upper.right, upper_foot}, 'c'));
        EXPECT_EQ(upper_only ? 0 : 2, count_in(picture, {lower.left, lower_foot, lower.right, lower_foot}, 'c'));
        // Two pixels for each sign that has them, 2 + 2 or 2 + 0. With the rows above already
        // checked, a matching total leaves no cyan anywhere else.
        EXPECT_EQ(upper_only ? 2 : 4, count_all(picture, 'c')) << "cyan away from the feet of the corner signs";
    }
}

// The three figures in profile have blue in the face, the jack of clubs a
// green mark on his cap: inside the panel, a few pixels each.
TEST(court_cards, blue_and_green_marks_stay_inside_the_panel) {
    for (const int index : court_cards) {
        SCOPED_TRACE("face " + std::to_string(index));
        const art::canvas& picture = face(index).pixels;
        // One pixel in from each side, since the outline itself must be black. A card with no blue
        // or green passes as 0 equals 0; the colour rules for faces decide who must have them.
        const box inside{figure_panel.left + 1, figure_panel.top + 1, figure_panel.right - 1, figure_panel.bottom - 1};
        for (const char mark : {'b', 'g'}) EXPECT_EQ(count_all(picture, mark), count_in(picture, inside, mark));
    }
}

}  // namespace

}  // namespace picture_checks
