#include "table_layout.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include "text.h"

namespace hand_of_cards {

namespace {

using trevalo::CardStyle;

enum suit : short { spades, clubs, diamonds, hearts };
enum rank : short { ace, two, three, four, five, six, seven, eight, nine, ten, jack, queen, king };

constexpr short card(suit suit, rank rank) { return static_cast<short>(suit * 13 + rank); }

constexpr int card_width = 71;
constexpr int card_height = 96;
constexpr int margin = 24;
constexpr int section_gap = 16;
constexpr int label_gap = 4;
constexpr int label_line = 16;
constexpr int label_space = label_gap + label_line;

// A royal flush and the ace of spades, each card far enough right of the one
// below it to leave that card's corner index in sight.
constexpr std::array hand{card(hearts, ten), card(hearts, jack), card(hearts, queen),
                          card(hearts, king), card(hearts, ace), card(spades, ace)};
constexpr int hand_step = 24;
// How far each card sits below the highest one: the hand fans slightly.
constexpr std::array<int, hand.size()> hand_drop{8, 3, 0, 0, 3, 8};
constexpr int hand_width = hand_step * (static_cast<int>(hand.size()) - 1) + card_width;
constexpr int hand_height = card_height + std::ranges::max(hand_drop);

// Every card under the top one of a pile shows a rim two pixels wide above
// and left of the card lying on it: just what its top and side strips hold.
constexpr int pile_step = 2;
constexpr int pile_width(int depth) { return card_width + pile_step * (depth - 1); }
constexpr int pile_height(int depth) { return card_height + pile_step * (depth - 1); }

constexpr CardStyle stock_design = trevalo::Castle;
constexpr int stock_depth = 12;

struct design {
    CardStyle style;
    const wchar_t* name;
};
// The designs the library has pictures for; Clouds, Bubbles and Lightning
// have none.
constexpr std::array<design, 8> designs{{
    {trevalo::Castle, L"Castle"},
    {trevalo::Fish, L"Fish"},
    {trevalo::Flowers, L"Flowers"},
    {trevalo::Weave, L"Weave"},
    {trevalo::Hand, L"Hand"},
    {trevalo::Robot, L"Robot"},
    {trevalo::SeaShell, L"SeaShell"},
    {trevalo::Tropic, L"Tropic"},
}};
constexpr int design_depth = 4;
constexpr int designs_per_row = 4;
constexpr int design_rows = static_cast<int>(designs.size()) / designs_per_row;
constexpr int design_column_gap = 20;
constexpr int design_row_gap = 12;
constexpr int design_column_pitch = pile_width(design_depth) + design_column_gap;
constexpr int design_row_pitch = pile_height(design_depth) + label_space + design_row_gap;

constexpr int width = 2 * margin + designs_per_row * design_column_pitch - design_column_gap;
constexpr int first_row_height = std::max(hand_height, pile_height(stock_depth)) + label_space;
constexpr int designs_top = margin + first_row_height + section_gap;
constexpr int height = designs_top + design_rows * design_row_pitch - design_row_gap + margin;

void print_line(const std::wstring& text) { std::printf("%s\n", utf8(text).c_str()); }

// Centred under whatever spans `width` pixels from `left` and ends at `bottom`.
void label_below(table& table, int left, int width, int bottom, const wchar_t* text) {
    table.label(left, left + width, bottom + label_gap, text);
}

void deal_hand(const card_deck& deck, table& table, int left, int top) {
    print_line(L"hand:");
    for (std::size_t position = 0; position < hand.size(); ++position) {
        const int x = left + hand_step * static_cast<int>(position);
        table.place(deck.face(hand[position]).get(), x, top + hand_drop[position]);
        print_line(L"  " + deck.name(hand[position]));
    }
    label_below(table, left, hand_width, top + hand_height, L"hand");
}

// Face down, `depth` cards deep, the bottom card's corner at (left, top):
// the cards beneath the top one need only their strips.
void stack_pile(card_deck& deck, table& table, CardStyle design, int depth, int left, int top) {
    deck.choose_back(design);
    const auto top_strip = deck.top_strip();
    const auto side_strip = deck.side_strip();
    for (int level = 0; level < depth - 1; ++level) {
        const int x = left + pile_step * level;
        const int y = top + pile_step * level;
        table.place(side_strip.get(), x, y);
        table.place(top_strip.get(), x, y);
    }
    const int top_card_offset = pile_step * (depth - 1);
    table.place(deck.back().get(), left + top_card_offset, top + top_card_offset);
}

void show_designs(card_deck& deck, table& table) {
    std::wstring line = L"back designs:";
    for (std::size_t position = 0; position < designs.size(); ++position) {
        const int column = static_cast<int>(position) % designs_per_row;
        const int row = static_cast<int>(position) / designs_per_row;
        const int left = margin + column * design_column_pitch;
        const int top = designs_top + row * design_row_pitch;
        stack_pile(deck, table, designs[position].style, design_depth, left, top);
        label_below(table, left, pile_width(design_depth), top + pile_height(design_depth), designs[position].name);
        line += L' ';
        line += designs[position].name;
    }
    print_line(line);
}

}  // namespace

SIZE table_size() { return {width, height}; }

void lay_out_table(card_deck& deck, table& table) {
    deal_hand(deck, table, margin, margin);

    const int stock_left = width - margin - pile_width(stock_depth);
    stack_pile(deck, table, stock_design, stock_depth, stock_left, margin);
    label_below(table, stock_left, pile_width(stock_depth), margin + pile_height(stock_depth), L"stock");
    print_line(L"stock: " + std::to_wstring(stock_depth) + L" cards face down");

    show_designs(deck, table);
}

}  // namespace hand_of_cards
