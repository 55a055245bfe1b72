// Reading pictures back: the pixels clients receive, and the BMP files the
// DLL carries, in one comparable form.
#pragma once

#include <windows.h>
#include <ocidl.h>

#include <cstdint>
#include <vector>

namespace testing_support {

struct pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> rgb;  // top row first, 0xRRGGBB
    bool operator==(const pixels&) const = default;
};

// Through IPicture::get_Handle and the platform's bitmap functions.
pixels pixels_of(IPictureDisp* picture);

// The embedded file of RCDATA resource `id` in `module`.
pixels pixels_of_resource(HMODULE module, int id);

}  // namespace testing_support
