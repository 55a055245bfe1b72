// Writes a picture as the kind of file Trevalo.dll carries: an uncompressed
// 24-bit Windows BMP.
#pragma once

#include <cstdint>
#include <vector>

#include "canvas.h"

namespace art {

std::vector<std::uint8_t> encode_bmp(const canvas& picture);

}  // namespace art
