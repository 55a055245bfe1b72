// The eight back designs, in the order of their design numbers. Each draws
// its whole back, frame included.
#pragma once

#include "../deck.h"

namespace art::backs {

namespace design {
enum number : int { castle, fish, flowers, weave, hand, robot, seashell, tropic };
}  // namespace design

canvas draw_castle();
canvas draw_fish();
canvas draw_flowers();
canvas draw_weave();
canvas draw_hand();
canvas draw_robot();
canvas draw_seashell();
canvas draw_tropic();

}  // namespace art::backs
