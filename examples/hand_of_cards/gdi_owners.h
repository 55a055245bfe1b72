// Owners for the GDI handles of the table.
#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

namespace hand_of_cards {

// A memory device context is ended by DeleteDC, not by DeleteObject.
struct dc_deleter {
    void operator()(HDC dc) const { DeleteDC(dc); }
};
// Serves bitmaps, fonts and brushes. DeleteObject fails while the object is selected into a device
// context, so select it out before its owner ends.
struct gdi_object_deleter {
    void operator()(HGDIOBJ object) const { DeleteObject(object); }
};

using unique_dc = std::unique_ptr<std::remove_pointer_t<HDC>, dc_deleter>;
using unique_bitmap = std::unique_ptr<std::remove_pointer_t<HBITMAP>, gdi_object_deleter>;
using unique_font = std::unique_ptr<std::remove_pointer_t<HFONT>, gdi_object_deleter>;
using unique_brush = std::unique_ptr<std::remove_pointer_t<HBRUSH>, gdi_object_deleter>;

}  // namespace hand_of_cards
