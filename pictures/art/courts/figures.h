// The court figures as pixel maps, one file per suit: each the upper half of
// a double-headed figure, which the face drawing completes by turning it.
#pragma once

#include <string_view>

namespace art::courts {

struct suit_figures {
    std::string_view jack;
    std::string_view queen;
    std::string_view king;
};

extern const suit_figures spades;
extern const suit_figures clubs;
extern const suit_figures diamonds;
extern const suit_figures hearts;

}  // namespace art::courts
