// A minimal PNG encoder for the contact sheet and for looking at work in
// progress: 8-bit RGB, stored (uncompressed) deflate blocks.
#pragma once

#include <cstdint>
#include <vector>

#include "canvas.h"

namespace art {

// `scale` repeats every pixel scale by scale times.
std::vector<std::uint8_t> encode_png(const canvas& picture, int scale = 1);

}  // namespace art
