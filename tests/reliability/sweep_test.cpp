// Whole input ranges against the outcomes the rules give: every 16-bit face
// index, and 32-bit back designs at the edges of 16 bits and at random.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <random>
#include <set>
#include <vector>

#include "reliability/card_rules.h"
#include "reliability/picture_probe.h"
#include "support/apartment.h"
#include "support/error_info.h"
#include "support/trevalo_dll.h"

namespace reliability {
namespace {

using runtime::com_ptr;
using testing_support::take_error_info;
using trevalo::_clsCards;

// Every test starts with a new object. The apartment is declared first because members are
// destroyed in reverse order: cards_ must be released while the apartment still exists.
class sweep : public testing::Test {
protected:
    testing_support::apartment apartment_;
    com_ptr<_clsCards> cards_ = testing_support::new_cards();
};

// Runs all 65536 indexes through one object. The checks in the loop are ASSERTs, so a broken rule
// stops at its first index and does not repeat for thousands more.
TEST_F(sweep, SetCardImage_answers_every_16_bit_index) {
    std::set<IPictureDisp*> faces;
    // The counter is wider than the index on purpose: a short can never exceed 32767, so a loop
    // over it would not end.
    for (long value = -32768; value <= 32767; ++value) {
        short index = static_cast<short>(value);
        com_ptr<IPictureDisp> picture;
        const HRESULT outcome = cards_->SetCardImage(&index, picture.put());
        ASSERT_EQ(value, index) << "the index is only read";
        if (is_card(value)) {
            ASSERT_EQ(S_OK, outcome) << value;
            ASSERT_EQ(face_size(value), size_of(picture.get())) << value;
            // The set holds bare addresses, not references. The count of 52 therefore relies on
            // each picture living on after the local pointer lets go; an address freed and used
            // again would lower it.
            faces.insert(picture.get());
        } else {
            ASSERT_EQ(only_52_cards, outcome) << value;
            ASSERT_FALSE(picture) << value;
            const auto info = take_error_info();
            ASSERT_EQ(only_52_cards_text, info.description) << value;
            ASSERT_EQ(source_text, info.source) << value;
        }
    }
    EXPECT_EQ(52u, faces.size()) << "each card has a picture of its own";
}

// Values across and around the 16-bit range, then uniform 32-bit ones.
std::vector<std::int32_t> style_values() {
    std::vector<std::int32_t> values = {
        INT32_MIN, INT32_MIN + 1, -65537, -65536, -32770, -32769, -32768, -32767, -9, -1,
        0,         1,             2,      3,      4,      5,      6,      7,      8,  9,
        10,        11,            32766,  32767,  32768,  32769,  65535,  65536,  INT32_MAX - 1,
        INT32_MAX,
    };
    // The fixed seed gives the same values on every run, so a failure can be repeated.
    std::mt19937 random(20240611);
    std::uniform_int_distribution<std::int32_t> near_16_bits(-40000, 40000);
    // A narrow range of its own, since designs this small would hardly ever come up among uniform
    // 32-bit values.
    std::uniform_int_distribution<std::int32_t> designs(-2, 12);
    std::uniform_int_distribution<std::int32_t> any(INT32_MIN, INT32_MAX);
    for (int i = 0; i < 6000; ++i) {
        values.push_back(designs(random));
        values.push_back(near_16_bits(random));
        values.push_back(any(random));
    }
    // The 30 values listed above stay in front and in order; just the random ones are mixed. The
    // offset has to change with the length of that list.
    std::shuffle(values.begin() + 30, values.end(), random);
    return values;
}

using design_getter = HRESULT (STDMETHODCALLTYPE _clsCards::*)(IPictureDisp**);

// `design` models the state the object should have. An accepted value replaces it and a refused
// one leaves it alone: after 7 and then 32768, the getters must still answer for 7.
TEST_F(sweep, SetCardStyle_keeps_what_fits_in_16_bits_and_the_getters_follow) {
    const struct {
        design_array array;
        design_getter getter;
    } getters[] = {
        {design_array::back, &_clsCards::SetCardBack},
        {design_array::top, &_clsCards::SetCardTop},
        {design_array::side, &_clsCards::SetCardSide},
    };
    std::map<std::pair<long, int>, IPictureDisp*> first_seen;
    // A new object is expected to start with design 0; this shows in the getters if the first
    // value is refused, as INT32_MIN is.
    long design = 0;
    for (const std::int32_t value : style_values()) {
        SCOPED_TRACE(testing::Message() << "value " << value << ", design before " << design);
        auto style = static_cast<trevalo::CardStyle>(value);
        const HRESULT outcome = cards_->SetCardStyle(&style);
        ASSERT_EQ(value, style) << "the value is only read";
        if (fits_in_16_bits(value)) {
            ASSERT_EQ(S_OK, outcome);
            design = value;
        } else {
            ASSERT_EQ(overflow, outcome);
            const auto info = take_error_info();
            ASSERT_EQ(L"Overflow", info.description);
            ASSERT_EQ(source_text, info.source);
        }
        for (int kind = 0; kind < 3; ++kind) {
            com_ptr<IPictureDisp> picture;
            const HRESULT got = (cards_.get()->*getters[kind].getter)(picture.put());
            if (has_pictures(design)) {
                ASSERT_EQ(S_OK, got) << "kind " << kind;
                ASSERT_EQ(design_size(getters[kind].array, design), size_of(picture.get()))
                    << "kind " << kind;
                // try_emplace stores a picture the first time a design and kind come up and
                // otherwise leaves the entry as it is, so the next check compares every later
                // picture with the first one.
                auto [seen, first] = first_seen.try_emplace({design, kind}, picture.get());
                ASSERT_EQ(seen->second, picture.get()) << "kind " << kind << ": one picture per design";
            } else {
                ASSERT_EQ(subscript_out_of_range, got) << "kind " << kind;
                ASSERT_FALSE(picture);
                const auto info = take_error_info();
                ASSERT_EQ(L"Subscript out of range", info.description);
                ASSERT_EQ(source_text, info.source);
            }
        }
    }
    // Each design with pictures adds one entry for each of the three kinds, so 24 entries mean 8
    // designs.
    EXPECT_EQ(24u, first_seen.size()) << "every design with pictures came up";
}

}  // namespace
}  // namespace reliability
