// A small PNG encoder for the contact sheet and for looking at work in
// progress: 8-bit RGB, each row filtered, runs deflated with the fixed codes.
#pragma once

#include <cstdint>
#include <vector>

#include "canvas.h"

namespace art {

// `scale` repeats every pixel scale by scale times.
std::vector<std::uint8_t> encode_png(const canvas& picture, int scale = 1);

// As above, with transparent pixels shown in `ground`: a sheet may lay the
// pictures on a colour that none of them uses.
std::vector<std::uint8_t> encode_png(const canvas& picture, int scale, rgb ground);

}  // namespace art
