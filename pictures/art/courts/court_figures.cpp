/*
 * Picks one suit's set of pixel maps by index / 13 and one map from it by index % 13, then parses
 * that text into a canvas.
 */
#include <stdexcept>
#include <string>

#include "../deck.h"
#include "figures.h"

namespace art {

canvas draw_court_figure(int index) {
    constexpr int ranks_per_suit = 13;
    constexpr int jack = 10;
    constexpr int queen = 11;
    static const courts::suit_figures* const suits[] = {&courts::spades, &courts::clubs,
                                                        &courts::diamonds, &courts::hearts};
    const int suit = index / ranks_per_suit;
    const int rank = index % ranks_per_suit;
    // Must come before the table lookup: 52 would give suit 4, past the last entry.
    if (index < 0 || suit >= 4 || rank < jack)
        throw std::out_of_range("card " + std::to_string(index) + " has no court figure");
    const auto& figures = *suits[suit];
    return canvas::from_text(rank == jack ? figures.jack : rank == queen ? figures.queen : figures.king);
}

}  // namespace art
