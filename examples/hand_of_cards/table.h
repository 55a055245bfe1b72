// The card table: a memory device context over a 32-bit top-down DIB
// section, so that pictures render into pixels that can be read back
// directly, row by row from the top.
#pragma once

#include <windows.h>
#include <ocidl.h>

#include <cstdint>
#include <string_view>
#include <vector>

#include "gdi_owners.h"

namespace hand_of_cards {

class table {
public:
    table(int width, int height, COLORREF felt);
    table(const table&) = delete;
    table& operator=(const table&) = delete;
    ~table();

    int width() const { return width_; }
    int height() const { return height_; }

    // At the picture's own size, pixel for pixel, top-left corner at (x, y).
    void place(IPictureDisp* picture, int x, int y);
    // One line of text centred over the span from `left` to `right`.
    void label(int left, int right, int top, std::wstring_view text);

    // Red, green, blue for each pixel, rows from the top.
    std::vector<std::uint8_t> rgb_pixels() const;

private:
    int width_;
    int height_;
    // Declared in this order so that the device context goes last; the
    // destructor first puts back what the context held when it was made,
    // since GDI does not delete an object that is still selected.
    unique_dc dc_;
    unique_bitmap bitmap_;
    unique_font font_;
    HGDIOBJ original_bitmap_ = nullptr;
    HGDIOBJ original_font_ = nullptr;
    const std::uint8_t* pixels_ = nullptr;
};

}  // namespace hand_of_cards
