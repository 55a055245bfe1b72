/*
 * Keeps an off-screen drawing surface and turns it into plain RGB bytes. The constructor selects a
 * 32-bit bitmap and a font into a memory device context and floods it with the felt colour.
 * Pictures and labels are then drawn through that context, later ones over earlier ones. Reading
 * back goes straight to the bitmap's memory, which the drawing calls have been filling all along.
 */
#include "table.h"

#include <olectl.h>

#include "failure.h"
#include "server/runtime/com_ptr.h"

namespace hand_of_cards {

namespace {

constexpr COLORREF label_colour = RGB(255, 255, 160);
constexpr int label_height = 14;

// The bitmap's own size: its size in HIMETRIC went through the screen's
// resolution and may round.
SIZE pixel_size(IPicture& picture) {
    // The handle is borrowed from the picture and is not deleted here. It can be treated as a
    // bitmap because place tests for PICTYPE_BITMAP before calling.
    OLE_HANDLE handle = 0;
    check(picture.get_Handle(&handle), "IPicture::get_Handle");
    BITMAP bitmap{};
    if (!GetObjectW(reinterpret_cast<HBITMAP>(static_cast<UINT_PTR>(handle)), sizeof bitmap, &bitmap))
        throw failure("reading the size of a card picture", E_FAIL);
    return {bitmap.bmWidth, bitmap.bmHeight};
}

}  // namespace

// Each throw here comes before the first SelectObject. A constructor that throws never runs the
// destructor, so at that point no object may be left selected in the context.
table::table(int width, int height, COLORREF felt) : width_(width), height_(height) {
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = width;
    format.bmiHeader.biHeight = -height;  // negative: top-down rows
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;

    dc_.reset(CreateCompatibleDC(nullptr));
    if (!dc_) throw failure("creating the table's device context", E_OUTOFMEMORY);
    void* bits = nullptr;
    bitmap_.reset(CreateDIBSection(dc_.get(), &format, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!bitmap_) throw failure("creating the table's bitmap", E_OUTOFMEMORY);
    // A negative height asks for the height of the characters themselves; a positive one would
    // mean the cell, internal leading included.
    font_.reset(CreateFontW(-label_height, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                            OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS,
                            L"Tahoma"));
    if (!font_) throw failure("creating the table's font", E_OUTOFMEMORY);
    // This memory belongs to bitmap_ and lasts only as long as that bitmap does.
    pixels_ = static_cast<const std::uint8_t*>(bits);
    original_bitmap_ = SelectObject(dc_.get(), bitmap_.get());
    original_font_ = SelectObject(dc_.get(), font_.get());

    const unique_brush brush(CreateSolidBrush(felt));
    const RECT whole{0, 0, width, height};
    FillRect(dc_.get(), &whole, brush.get());

    SetBkMode(dc_.get(), TRANSPARENT);
    SetTextColor(dc_.get(), label_colour);
}

table::~table() {
    SelectObject(dc_.get(), original_font_);
    SelectObject(dc_.get(), original_bitmap_);
}

void table::place(IPictureDisp* picture_disp, int x, int y) {
    const auto picture = runtime::com_ptr<IPictureDisp>::copy(picture_disp).try_query<IPicture>();
    if (!picture) throw failure("reaching IPicture", E_NOINTERFACE);
    SHORT type = PICTYPE_UNINITIALIZED;
    check(picture->get_Type(&type), "IPicture::get_Type");
    if (type != PICTYPE_BITMAP) throw failure("drawing a card picture", E_UNEXPECTED, "not a bitmap");

    const SIZE pixels = pixel_size(*picture);
    OLE_XSIZE_HIMETRIC himetric_width = 0;
    OLE_YSIZE_HIMETRIC himetric_height = 0;
    check(picture->get_Width(&himetric_width), "IPicture::get_Width");
    check(picture->get_Height(&himetric_height), "IPicture::get_Height");
    // HIMETRIC runs bottom-up: the source starts at the bottom edge and
    // climbs by a negative height, which puts the picture the right way up.
    check(picture->Render(dc_.get(), x, y, pixels.cx, pixels.cy, 0, himetric_height, himetric_width, -himetric_height,
                          nullptr),
          "IPicture::Render");
}

void table::label(int left, int right, int top, std::wstring_view text) {
    // The rectangle fixes the centre line and the top edge; DT_NOCLIP lets text wider than the
    // span run past both sides.
    RECT area{left, top, right, top + 2 * label_height};
    DrawTextW(dc_.get(), text.data(), static_cast<int>(text.size()), &area, DT_CENTER | DT_TOP | DT_SINGLELINE | DT_NOCLIP);
}

std::vector<std::uint8_t> table::rgb_pixels() const {
    // GDI may still hold drawing in a batch; the bits are current only after this.
    GdiFlush();
    std::vector<std::uint8_t> result;
    result.reserve(static_cast<std::size_t>(width_) * height_ * 3);
    // At four bytes a pixel each row fills whole DWORDs, so rows follow one another without
    // padding: a table of 10 by 2 ends 80 bytes in.
    const std::uint8_t* end = pixels_ + static_cast<std::size_t>(width_) * height_ * 4;
    for (const std::uint8_t* pixel = pixels_; pixel != end; pixel += 4)
        result.insert(result.end(), {pixel[2], pixel[1], pixel[0]});  // the DIB keeps blue, green, red, unused
    return result;
}

}  // namespace hand_of_cards
