// What clients must see, written down from the rules of the deck: the
// outcome a call should have, independent of the library's own code.
#pragma once

#include <windows.h>

#include <array>
#include <cstdint>
#include <string_view>

namespace reliability {

inline constexpr HRESULT overflow = static_cast<HRESULT>(0x800A0006);
inline constexpr HRESULT subscript_out_of_range = static_cast<HRESULT>(0x800A0009);
inline constexpr HRESULT only_52_cards = static_cast<HRESULT>(0x80047D90);
inline constexpr std::wstring_view only_52_cards_text = L"Only 52 cards in a deck";
inline constexpr std::wstring_view source_text = L"Trevalo.clsCards";

inline constexpr DISPID first_dispid = 0x60030000;
inline constexpr int method_count = 7;
enum method : int {
    SetCardStyle, SetCardBack, SetCardTop, SetCardSide, SetCardImage, GetCardSuit, GetCardValue,
};

struct picture_size {
    int width = 0, height = 0;
    bool operator==(const picture_size&) const = default;
};

enum class design_array { back, top, side };

constexpr bool is_card(long index) { return index >= 0 && index <= 51; }
constexpr bool fits_in_16_bits(std::int64_t value) { return value >= -32768 && value <= 32767; }
constexpr bool has_pictures(long design) { return design >= 0 && design <= 7; }

// The ace of diamonds is one column narrower than every other card.
constexpr picture_size face_size(long index) { return {index == 26 ? 70 : 71, 96}; }

// Fish, Flowers and Robot cut their side strip one row short.
constexpr picture_size design_size(design_array array, long design) {
    switch (array) {
    case design_array::back: return {71, 96};
    case design_array::top: return {71, 3};
    case design_array::side: return {2, design == 1 || design == 2 || design == 5 ? 95 : 96};
    }
    return {};
}

// Null where the index has no name.
constexpr const wchar_t* suit_name(long x) {
    if (x >= -12 && x <= 12) return L"SPADES";
    if (x >= 13 && x <= 25) return L"CLUBS";
    if (x >= 26 && x <= 38) return L"DIAMONDS";
    if (x >= 39 && x <= 51) return L"HEARTS";
    return nullptr;
}

constexpr std::array<const wchar_t*, 13> rank_names = {
    L"ACE", L" 2", L" 3", L" 4", L" 5", L" 6", L" 7", L" 8", L" 9", L" 10", L"JACK", L"QUEEN", L"KING",
};

// The remainder keeps the index's sign: negative ranks have no name.
constexpr const wchar_t* rank_name(long x) {
    if (x >= 0) return rank_names[x % 13];
    return x % 13 == 0 ? L"ACE" : nullptr;
}

}  // namespace reliability
