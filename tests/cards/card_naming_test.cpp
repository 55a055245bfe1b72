// GetCardSuit and GetCardValue over the whole range of the index.
#include <gtest/gtest.h>

#include <string>

#include "server/runtime/strings.h"
#include "support/apartment.h"
#include "support/trevalo_dll.h"

namespace {

using runtime::unique_bstr;

// The names as the tables give them, by range; nullptr stands for the null
// string.
const wchar_t* expected_suit(int x) {
    // The first range is wider than a suit: it reaches down to -12, the numbers whose quotient by
    // 13 truncates to zero.
    if (x >= -12 && x <= 12) return L"SPADES";
    if (x >= 13 && x <= 25) return L"CLUBS";
    if (x >= 26 && x <= 38) return L"DIAMONDS";
    if (x >= 39 && x <= 51) return L"HEARTS";
    return nullptr;
}

const wchar_t* expected_rank(int x) {
    static const wchar_t* const ranks[] = {L"ACE", L" 2",  L" 3",   L" 4",    L" 5",
                                           L" 6",  L" 7",  L" 8",   L" 9",    L" 10",
                                           L"JACK", L"QUEEN", L"KING"};
    // Ranks repeat every 13 beyond the deck as well: 52 gives ACE and 100, with remainder 9, gives
    // " 10".
    if (x >= 0) return ranks[x % 13];
    // Below zero only multiples of 13 have a name: -26 is ACE, -14 is null. Negating -32768 is
    // fine because x is an int.
    return -x % 13 == 0 ? L"ACE" : nullptr;
}

class card_naming : public testing::Test {
protected:
    unique_bstr suit(short x) {
        unique_bstr text;
        // EXPECT rather than ASSERT, which cannot be used in a function that returns a value.
        EXPECT_EQ(S_OK, cards_->GetCardSuit(&x, text.put()));
        return text;
    }
    unique_bstr rank(short x) {
        unique_bstr text;
        EXPECT_EQ(S_OK, cards_->GetCardValue(&x, text.put()));
        return text;
    }

    // Declared before cards_, so it is constructed first and destroyed last.
    testing_support::apartment apartment_;
    runtime::com_ptr<trevalo::_clsCards> cards_ = testing_support::new_cards();
};

void expect_text(const wchar_t* expected, const unique_bstr& actual, int x) {
    if (!expected) {
        // Checks the pointer itself, because view() shows a null string as an empty one and would
        // hide the difference.
        EXPECT_EQ(nullptr, actual.get()) << "x = " << x << ": the null string";
    } else {
        EXPECT_EQ(std::wstring_view(expected), actual.view()) << "x = " << x;
    }
}

TEST_F(card_naming, every_16_bit_index_gets_its_suit_and_rank) {
    // The counter is an int: a short could never exceed 32767, and the loop would not end.
    for (int x = -32768; x <= 32767; ++x) {
        short index = static_cast<short>(x);
        unique_bstr suit_text, rank_text;
        ASSERT_EQ(S_OK, cards_->GetCardSuit(&index, suit_text.put()));
        ASSERT_EQ(S_OK, cards_->GetCardValue(&index, rank_text.put()));
        ASSERT_EQ(x, index) << "the index is only read";
        expect_text(expected_suit(x), suit_text, x);
        expect_text(expected_rank(x), rank_text, x);
        // expect_text records a failure without stopping the test. Leaving here reports the first
        // bad index instead of thousands.
        if (HasFailure()) return;
    }
}

TEST_F(card_naming, named_cards_and_the_edges_of_the_range) {
    struct row {
        short x;
        const wchar_t* suit;
        const wchar_t* rank;
    };
    // Written out by hand, so these rows also hold the two range functions above to account. For
    // instance, 32767 leaves 7 when divided by 13, hence " 8", and -32760 is -2520 times 13, hence
    // ACE.
    const row rows[] = {
        {0, L"SPADES", L"ACE"},      {1, L"SPADES", L" 2"},       {9, L"SPADES", L" 10"},
        {12, L"SPADES", L"KING"},    {13, L"CLUBS", L"ACE"},      {25, L"CLUBS", L"KING"},
        {26, L"DIAMONDS", L"ACE"},   {38, L"DIAMONDS", L"KING"},  {39, L"HEARTS", L"ACE"},
        {51, L"HEARTS", L"KING"},    {52, nullptr, L"ACE"},       {64, nullptr, L"KING"},
        {100, nullptr, L" 10"},      {32767, nullptr, L" 8"},     {-1, L"SPADES", nullptr},
        {-12, L"SPADES", nullptr},   {-13, nullptr, L"ACE"},      {-26, nullptr, L"ACE"},
        {-14, nullptr, nullptr},     {-32768, nullptr, nullptr},  {-32760, nullptr, L"ACE"},
    };
    for (const auto& r : rows) {
        expect_text(r.suit, suit(r.x), r.x);
        expect_text(r.rank, rank(r.x), r.x);
    }
}

TEST_F(card_naming, number_names_have_one_leading_blank_and_nothing_after) {
    // Index 9 is " 10", three characters with the blank; index 1 is " 2", two characters.
    EXPECT_EQ(3u, rank(9).length());
    EXPECT_EQ(L' ', rank(9).view().front());
    EXPECT_EQ(2u, rank(1).length());
}

TEST_F(card_naming, each_call_returns_a_string_of_its_own) {
    auto first = suit(0);
    auto second = suit(0);
    ASSERT_NE(first.get(), second.get());
    // Frees the first string before reading the second, which would fail if they shared storage.
    first.reset();
    EXPECT_EQ(L"SPADES", second.view());
    auto first_rank = rank(4);
    auto second_rank = rank(4);
    EXPECT_NE(first_rank.get(), second_rank.get());
}

}  // namespace
