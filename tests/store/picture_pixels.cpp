/*
 * Brings two sources of pixels, a live picture read through GDI and a bitmap resource read from
 * its bytes, into one form: rows from the top down, red, green and blue packed in one number.
 * Results from either can thus be compared directly.
 */
#include "store/picture_pixels.h"

#include <olectl.h>

#include "server/runtime/com_ptr.h"

namespace testing_support {

pixels pixels_of(IPictureDisp* picture) {
    pixels result;
    auto as_picture = runtime::com_ptr<IPictureDisp>::copy(picture).try_query<IPicture>();
    OLE_HANDLE handle = 0;
    if (!as_picture || FAILED(as_picture->get_Handle(&handle))) return result;
    const auto bitmap = reinterpret_cast<HBITMAP>(static_cast<std::uintptr_t>(handle));
    BITMAP shape{};
    if (!GetObjectW(bitmap, sizeof shape, &shape)) return result;
    result.width = shape.bmWidth;
    result.height = shape.bmHeight;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = shape.bmWidth;
    // The negative height asks for the top row first; a positive one would deliver the rows bottom
    // up.
    info.bmiHeader.biHeight = -shape.bmHeight;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    // At 32 bits a pixel, rows need no padding, so width times height is the exact size.
    std::vector<std::uint32_t> bgrx(static_cast<std::size_t>(shape.bmWidth) * shape.bmHeight);
    const HDC screen = GetDC(nullptr);
    const int rows = GetDIBits(screen, bitmap, 0, shape.bmHeight, bgrx.data(), &info, DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    if (rows != shape.bmHeight) return {};
    // The fourth byte carries no colour and is masked out, so it cannot spoil a comparison.
    for (auto value : bgrx) result.rgb.push_back(value & 0xFFFFFF);
    return result;
}

pixels pixels_of_resource(HMODULE module, int id) {
    pixels result;
    const HRSRC resource = FindResourceW(module, MAKEINTRESOURCEW(id), MAKEINTRESOURCEW(10));
    if (!resource) return result;
    const auto* data = static_cast<const BYTE*>(LockResource(LoadResource(module, resource)));
    const auto* file = reinterpret_cast<const BITMAPFILEHEADER*>(data);
    const auto* header = reinterpret_cast<const BITMAPINFOHEADER*>(data + sizeof(BITMAPFILEHEADER));
    result.width = header->biWidth;
    result.height = header->biHeight;
    // Rows in a bitmap file are padded to a multiple of four bytes: 71 pixels take 213 bytes,
    // rounded up to 216.
    const int row_bytes = (result.width * 3 + 3) / 4 * 4;
    for (int y = 0; y < result.height; ++y) {
        // The file stores the bottom row first, so with a height of 96 the top row is stored row
        // 95.
        const BYTE* row = data + file->bfOffBits + (result.height - 1 - y) * row_bytes;
        for (int x = 0; x < result.width; ++x)
            result.rgb.push_back(row[3 * x + 2] << 16 | row[3 * x + 1] << 8 | row[3 * x]);
    }
    return result;
}

}  // namespace testing_support
