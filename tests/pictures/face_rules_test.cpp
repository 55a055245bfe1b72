// Rules every face keeps: colours by group, frame, corner indexes, and the
// pips of the spot cards.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "blobs.h"
#include "deck_files.h"
#include "face_facts.h"

namespace picture_checks {

namespace {

// Only colours that occur get a key, so count() on the result tells whether a colour is present at
// all.
std::map<char, int> colour_counts(const art::canvas& picture) {
    std::map<char, int> counts;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) ++counts[picture.at(x, y)];
    return counts;
}

std::string colours_of(const std::map<char, int>& counts) {
    std::string keys;
    for (const auto& [key, count] : counts) keys += key;
    return keys;
}

bool on_frame(const art::canvas& picture, int x, int y) {
    return x == 0 || y == 0 || x == picture.width() - 1 || y == picture.height() - 1;
}

TEST(all_pictures, use_only_the_nine_colours_and_grey_in_the_castle_back_alone) {
    for (const auto& picture : deck()) {
        const auto counts = colour_counts(picture.pixels);
        EXPECT_EQ(0u, counts.count('?')) << picture.label() << " holds a colour outside the nine";
        // Element 0 of the backs, top strips and side strips alike, because a strip cut from the
        // castle back may carry its grey. Only the back itself is required to have some, which the
        // last check does.
        const bool castle = picture.kind != art::picture_kind::face && picture.element == 0;
        if (!castle) EXPECT_EQ(0u, counts.count('-')) << picture.label() << " holds grey";
    }
    EXPECT_EQ(1u, colour_counts(back(0).pixels).count('-')) << "the castle back has no grey";
}

// Two sets, so that a stray colour and a missing one can be told apart in the failure.
struct colour_rule {
    std::string allowed;
    std::string required;
};

// Blue marks the three faces in profile, green the cap of the jack of
// clubs; the court cards' accents are cyan when black, magenta when red.
colour_rule colours_for(int index) {
    // Spot cards return here with their suit's colour, white and the black of the frame; only
    // court cards go on to the accents.
    if (!is_court_card(index)) return is_red_card(index) ? colour_rule{".r#", ".r#"} : colour_rule{".#", ".#"};
    colour_rule rule = is_red_card(index) ? colour_rule{".#rym", ".#rym"} : colour_rule{".#ryc", ".#ryc"};
    // The jack of spades (0 * 13 + 10), the king of diamonds (2 * 13 + 12) and the jack of hearts
    // (3 * 13 + 10).
    const bool profile = index == 10 || index == 38 || index == 49;
    if (profile) rule.allowed += 'b', rule.required += 'b';
    if (index == 23) rule.allowed += 'g', rule.required += 'g';
    return rule;
}

TEST(faces, use_the_colours_of_their_group) {
    for (int index = 0; index < 52; ++index) {
        const auto& picture = face(index).pixels;
        const auto counts = colour_counts(picture);
        const colour_rule rule = colours_for(index);
        for (const auto& [colour, count] : counts)
            EXPECT_NE(std::string::npos, rule.allowed.find(colour))
                << "face " << index << " holds " << count << " pixels of '" << colour << "'; it holds "
                << colours_of(counts);
        // The reverse of the loop above: that one rejects colours outside the rule, this one
        // demands those the rule names.
        for (const char colour : rule.required)
            EXPECT_EQ(1u, counts.count(colour)) << "face " << index << " lacks '" << colour << "'";
        if (is_court_card(index)) {
            for (const char mark : {'b', 'g'})
                if (counts.count(mark)) EXPECT_LE(counts.at(mark), 30) << "face " << index << ": more than a few '" << mark << "'";
        }
    }
}

// Diamonds and hearts are the indexes from 26 up. Court cards are left out because their panels
// are outlined in black.
TEST(faces, red_spot_cards_are_black_in_the_frame_only) {
    for (int index = 26; index < 52; ++index) {
        if (is_court_card(index)) continue;
        const auto& picture = face(index).pixels;
        for (int y = 1; y < picture.height() - 1; ++y)
            for (int x = 1; x < picture.width() - 1; ++x)
                EXPECT_NE('#', picture.at(x, y)) << "face " << index << " at (" << x << ", " << y << ")";
    }
}

TEST(faces, a_black_frame_encloses_a_white_ring) {
    for (int index = 0; index < 52; ++index) {
        const auto& picture = face(index).pixels;
        ASSERT_GT(picture.width(), 2) << "face " << index;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                // The ring is the line of pixels just inside the frame: column or row 1, and the
                // second from last. Corner signs and pips must therefore keep clear of it.
                const bool ring = !on_frame(picture, x, y) &&
                                  (x == 1 || y == 1 || x == picture.width() - 2 || y == picture.height() - 2);
                if (on_frame(picture, x, y))
                    EXPECT_EQ('#', picture.at(x, y)) << "face " << index << " frame at (" << x << ", " << y << ")";
                else if (ring)
                    EXPECT_EQ('.', picture.at(x, y)) << "face " << index << " ring at (" << x << ", " << y << ")";
            }
    }
}

// The jack and king of clubs keep their cyan in the upper corner only; the
// lower corner has plain black there.
char as_in_lower_corner(int index, char c) { return (index == 23 || index == 25) && c == 'c' ? '#' : c; }

// Walks the upper corner and compares each pixel with its partner across the centre: on a 71 by 96
// face, (2, 4) is matched with (68, 91). The upper pixel is translated first, so the two clubs
// without cyan below still compare equal.
TEST(faces, the_corner_index_reads_the_same_after_a_half_turn) {
    for (int index = 0; index < 52; ++index) {
        const auto& picture = face(index).pixels;
        ASSERT_GT(picture.width(), 13) << "face " << index;
        const box corner = corner_area(index);
        for (int y = corner.top; y <= corner.bottom; ++y)
            for (int x = corner.left; x <= corner.right; ++x)
                EXPECT_EQ(as_in_lower_corner(index, picture.at(x, y)),
                          picture.at(picture.width() - 1 - x, picture.height() - 1 - y))
                    << "face " << index << " at (" << x << ", " << y << ")";
    }
}

// The bounds start inside out, so the first mark found replaces all four. With no marks the width
// comes to -1 - 1000 + 1 = -1000, which no expected size can match.
struct marks {
    int left = 1000, top = 1000, right = -1, bottom = -1;
    // Kept besides the bounds because a gap between two strokes does not show in left and right.
    std::set<int> columns;
    std::set<char> colours;

    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
};

// Anything that is not white counts as a mark, so the area must not take in the black frame; the
// sign areas start at column 1 and row 1 for that reason.
marks marks_in(const art::canvas& picture, const box& area) {
    marks found;
    for (int y = area.top; y <= area.bottom; ++y)
        for (int x = area.left; x <= area.right; ++x) {
            if (picture.at(x, y) == '.') continue;
            found.left = std::min(found.left, x), found.right = std::max(found.right, x);
            found.top = std::min(found.top, y), found.bottom = std::max(found.bottom, y);
            found.columns.insert(x);
            found.colours.insert(picture.at(x, y));
        }
    return found;
}

// Ranks count from the ace at 0, so a card's number is one more than its rank: case 3 is the 4 and
// case 9 the 10.
int rank_sign_width(int rank) {
    switch (rank) {
    case 0: return 11;  // the serifed A
    case 3: case 9: case 12: return 9;  // 4, 10, K
    default: return 7;
    }
}

TEST(faces, rank_signs_stand_in_rows_4_to_15_from_columns_2_to_4) {
    for (int index = 0; index < 52; ++index) {
        SCOPED_TRACE("face " + std::to_string(index));
        const int rank = rank_number(index);
        const marks sign = marks_in(face(index).pixels, rank_sign_area(index));
        EXPECT_EQ(4, sign.top);
        EXPECT_EQ(rank == 11 ? 17 : 15, sign.bottom) << "the queen's tail alone reaches below row 15";
        EXPECT_GE(sign.left, 2);
        EXPECT_LE(sign.left, 4);
        EXPECT_EQ(rank_sign_width(rank), sign.width());
        // The set must be exactly the suit colour: accents are allowed in the suit signs but not
        // in the rank signs.
        EXPECT_EQ(std::set<char>{suit_colour(index)}, sign.colours);
        // The parts add up to the width expected above: 2 + 1 + 6 = 9. The blank column is what
        // tells a separate 1 and 0 from one broad sign.
        if (rank == 9) {
            // A two-pixel 1, a blank column, a six-pixel 0.
            EXPECT_TRUE(sign.columns.count(sign.left) && sign.columns.count(sign.left + 1));
            EXPECT_FALSE(sign.columns.count(sign.left + 2));
        }
    }
}

struct sign_size {
    int width, height;
};

sign_size suit_sign_size(int index) {
    switch (suit_number(index)) {
    case 0: return {9, 10};
    // The court size is smaller because the corner area there ends at column 11. With column 1
    // kept white, ten columns remain, too few for the 11-wide sign.
    case 1: return is_court_card(index) ? sign_size{9, 10} : sign_size{11, 11};
    case 2: return {7, 9};
    default: return {9, 9};
    }
}

TEST(faces, suit_signs_start_in_row_18_or_19_at_their_sizes) {
    for (int index = 0; index < 52; ++index) {
        SCOPED_TRACE("face " + std::to_string(index));
        const marks sign = marks_in(face(index).pixels, suit_sign_area(index));
        // Even the tallest sign, 11 rows from row 19, ends in row 29, inside the area that runs to
        // row 30.
        EXPECT_TRUE(sign.top == 18 || sign.top == 19) << "starts in row " << sign.top;
        EXPECT_EQ(suit_sign_size(index).width, sign.width());
        EXPECT_EQ(suit_sign_size(index).height, sign.height());
        EXPECT_TRUE(sign.colours.count(suit_colour(index)));
        // Empty for spot cards, so their signs may hold the suit colour alone. On court cards the
        // accent is permitted but not demanded here.
        const std::string accents = is_court_card(index) ? (is_red_card(index) ? "m" : "c") : "";
        for (const char colour : sign.colours)
            EXPECT_TRUE(colour == suit_colour(index) || accents.find(colour) != std::string::npos)
                << "the suit sign holds '" << colour << "'";
    }
}

}  // namespace

}  // namespace picture_checks
