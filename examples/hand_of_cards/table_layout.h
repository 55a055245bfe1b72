// What lies on the table: a hand of six cards, the stock, and a pile of
// each of the eight back designs.
#pragma once

#include <windows.h>

#include "card_deck.h"
#include "table.h"

namespace hand_of_cards {

// Room for everything lay_out_table places, margins included.
SIZE table_size();

// Draws every picture and prints the name of each card dealt face up.
void lay_out_table(card_deck& deck, table& table);

}  // namespace hand_of_cards
