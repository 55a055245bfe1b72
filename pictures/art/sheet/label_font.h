// A tiny pixel font for labelling pictures on the contact sheet: capitals,
// digits and the space, five pixels tall.
#pragma once

#include <string_view>

#include "canvas.h"

namespace art {

inline constexpr int label_height = 5;

// The text in the given colour on a transparent ground, one blank column
// between letters. Throws std::invalid_argument for a character it lacks.
canvas label(std::string_view text, char colour);

}  // namespace art
