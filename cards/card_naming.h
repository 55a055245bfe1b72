// The names of a card index's suit and rank.
#pragma once

#include "server/runtime/strings.h"

namespace trevalo::card_naming {

// Index divided by 13, truncated toward zero: -12 to -1 share suit 0.
constexpr int suit_number(short x) { return x / 13; }
// The remainder of that division, with the sign of the index.
constexpr int rank_number(short x) { return x % 13; }

// "SPADES" to "HEARTS"; the null string for an index without a suit.
runtime::unique_bstr suit_name(short x);
// "ACE", " 2" to " 10", "JACK", "QUEEN", "KING"; the null string for a
// negative rank.
runtime::unique_bstr rank_name(short x);

}  // namespace trevalo::card_naming
