/*
 * Picks the drawing function for a design number and hands back the canvas it returns. A number
 * without a case throws std::out_of_range, with the number in its message, so a caller never
 * receives a blank back.
 */
#include <stdexcept>

#include "../deck.h"
#include "designs.h"

namespace art {

canvas draw_back(int design) {
    switch (design) {
        case backs::design::castle: return backs::draw_castle();
        case backs::design::fish: return backs::draw_fish();
        case backs::design::flowers: return backs::draw_flowers();
        case backs::design::weave: return backs::draw_weave();
        case backs::design::hand: return backs::draw_hand();
        case backs::design::robot: return backs::draw_robot();
        case backs::design::seashell: return backs::draw_seashell();
        case backs::design::tropic: return backs::draw_tropic();
        default: throw std::out_of_range("no back design " + std::to_string(design));
    }
}

}  // namespace art
