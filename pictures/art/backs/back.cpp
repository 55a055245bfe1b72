#include <stdexcept>

#include "../deck.h"
#include "designs.h"

namespace art {

canvas draw_back(int design) {
    switch (design) {
        case 0: return backs::draw_castle();
        case 1: return backs::draw_fish();
        case 2: return backs::draw_flowers();
        case 3: return backs::draw_weave();
        case 4: return backs::draw_hand();
        case 5: return backs::draw_robot();
        case 6: return backs::draw_seashell();
        case 7: return backs::draw_tropic();
        default: throw std::out_of_range("no back design " + std::to_string(design));
    }
}

}  // namespace art
