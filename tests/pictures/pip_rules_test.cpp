// The bodies of the spot cards: where the pips stand, which way up, and the
// large spade of the ace of spades.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "blobs.h"
#include "deck_files.h"
#include "face_facts.h"

namespace picture_checks {

namespace {

struct centre {
    int x, y;
};

const std::vector<centre> four_pairs{{22, 17}, {48, 17}, {22, 38}, {48, 38},
                                     {22, 57}, {48, 57}, {22, 78}, {48, 78}};

std::vector<centre> plus(std::vector<centre> some, std::vector<centre> more) {
    some.insert(some.end(), more.begin(), more.end());
    return some;
}

// The pip centres of the spades, rank by rank from the ace.
const std::vector<std::vector<centre>> spade_pips = [] {
    const std::vector<centre> four{{22, 17}, {48, 17}, {22, 78}, {48, 78}};
    const std::vector<centre> six = plus(four, {{22, 47}, {48, 47}});
    return std::vector<std::vector<centre>>{
        {{36, 48}},
        {{35, 17}, {35, 78}},
        {{35, 17}, {35, 48}, {35, 78}},
        four,
        plus(four, {{35, 47}}),
        six,
        plus(six, {{35, 33}}),
        four_pairs,
        plus(four_pairs, {{35, 47}}),
        plus(four_pairs, {{35, 27}, {35, 68}}),
    };
}();

const std::vector<centre> eight_of_diamonds{{22, 17}, {48, 17}, {35, 33}, {22, 47},
                                            {48, 47}, {35, 62}, {22, 78}, {48, 78}};

std::vector<centre> expected_pips(int index) {
    return index == 33 ? eight_of_diamonds : spade_pips[rank_number(index)];
}

bool in_body(const art::canvas& face, int index, int x, int y) {
    const box corner = corner_area(index);
    return x > 0 && y > 0 && x < face.width() - 1 && y < face.height() - 1 && !corner.holds(x, y) &&
           !corner.turned(face.width()).holds(x, y);
}

std::vector<blob> pips_of(int index) {
    const art::canvas& picture = face(index).pixels;
    const char ink = suit_colour(index);
    return find_blobs(picture, [&](int x, int y) { return in_body(picture, index, x, y) && picture.at(x, y) == ink; });
}

// Spades and clubs stand on a stem; hearts and diamonds end in a point.
// Upright, the stem is at the bottom, where a row narrower than the bottom
// row lies just above it; the heart's point is at the bottom, narrower than
// its two lobes at the top.
int row_ink(const art::canvas& shape, int y) {
    int count = 0;
    for (int x = 0; x < shape.width(); ++x) count += shape.at(x, y) != art::ink::transparent;
    return count;
}

bool stands_upright(const art::canvas& shape, int suit) {
    const int last = shape.height() - 1;
    switch (suit) {
    case 0:
    case 1: {
        const int foot = row_ink(shape, last);
        for (int y = last - 4; y < last; ++y)
            if (row_ink(shape, y) < foot) return true;
        return false;
    }
    case 3: return row_ink(shape, last) < row_ink(shape, 0);
    default: return true;  // the diamond reads the same either way up
    }
}

TEST(spot_cards, pips_stand_at_their_centres) {
    for (int index = 0; index < 52; ++index) {
        if (is_court_card(index) || index == 0) continue;
        SCOPED_TRACE("face " + std::to_string(index));
        const auto pips = pips_of(index);
        const auto expected = expected_pips(index);
        EXPECT_EQ(expected.size(), pips.size()) << "pips touching one another count as one";
        // The table gives the spades exactly; the other suits keep to it
        // within two pixels.
        const int slack = suit_number(index) == 0 ? 0 : 2;
        const int width = suit_number(index) == 2 ? 13 : 15;
        for (const centre want : expected) {
            const auto found = std::find_if(pips.begin(), pips.end(), [&](const blob& pip) {
                return std::abs(pip.centre_x() - want.x) <= slack && std::abs(pip.centre_y() - want.y) <= slack;
            });
            ASSERT_NE(pips.end(), found) << "no pip centred at (" << want.x << ", " << want.y << ")";
            EXPECT_EQ(width, found->width());
            EXPECT_EQ(15, found->height());
        }
    }
}

TEST(spot_cards, pips_centred_on_row_57_or_below_are_the_upper_pips_turned) {
    for (int index = 0; index < 52; ++index) {
        if (is_court_card(index) || index == 0) continue;
        SCOPED_TRACE("face " + std::to_string(index));
        const art::canvas& picture = face(index).pixels;
        const auto pips = pips_of(index);
        ASSERT_FALSE(pips.empty());
        const art::canvas upright = blob_shape(picture, pips.front());
        EXPECT_LT(pips.front().centre_y(), 57);
        EXPECT_TRUE(stands_upright(upright, suit_number(index))) << "the top pip stands on its head";
        EXPECT_EQ(upright, upright.mirrored()) << "the pip is not the same mirrored";
        for (const blob& pip : pips) {
            const bool turned = pip.centre_y() >= 57;
            EXPECT_EQ(turned ? upright.turned() : upright, blob_shape(picture, pip))
                << "pip at (" << pip.centre_x() << ", " << pip.centre_y() << ") is not the upper pip"
                << (turned ? " turned" : "");
        }
    }
}

TEST(spot_cards, the_ace_of_spades_shows_one_large_spade_worked_in_white) {
    const art::canvas& picture = face(0).pixels;
    const auto marks = pips_of(0);
    ASSERT_FALSE(marks.empty());
    // The outermost mark: white lines inside split the spade's black.
    const blob& spade = *std::max_element(marks.begin(), marks.end(), [](const blob& a, const blob& b) {
        return a.width() * a.height() < b.width() * b.height();
    });
    EXPECT_EQ(39, spade.width());
    EXPECT_EQ(39, spade.height());
    EXPECT_EQ(36, spade.centre_x());
    EXPECT_EQ(44, spade.centre_y());
    EXPECT_TRUE(stands_upright(blob_shape(picture, spade), 0));
    // White enclosed by the spade, unreachable from outside it: the inner
    // outline and the knot.
    const auto white = find_blobs(picture, [&](int x, int y) {
        return x >= spade.left && x <= spade.right && y >= spade.top && y <= spade.bottom && picture.at(x, y) == '.';
    });
    std::size_t enclosed = 0;
    for (const blob& area : white)
        if (area.left > spade.left && area.right < spade.right && area.top > spade.top && area.bottom < spade.bottom)
            enclosed += area.pixels.size();
    EXPECT_GE(enclosed, 150u) << "the ornament inside the spade is too thin to see";
    for (const blob& other : marks) {
        if (&other == &spade) continue;
        EXPECT_TRUE(other.left > spade.left && other.right < spade.right && other.top > spade.top &&
                    other.bottom < spade.bottom)
            << "a mark outside the large spade at (" << other.left << ", " << other.top << ")";
    }
}

}  // namespace

}  // namespace picture_checks
