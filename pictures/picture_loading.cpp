/*
 * Turns a BMP file held as a resource into a platform picture object. load_picture finds the
 * resource, and parse checks it and points at its header and pixels. The pixels are then copied
 * into a new DIB section, which the picture takes over.
 */
#include "pictures/picture_loading.h"

#include <olectl.h>

#include <cstring>
#include <new>

#include "server/runtime/automation_error.h"

namespace trevalo::pictures {

namespace {

class unique_hbitmap {
public:
    explicit unique_hbitmap(HBITMAP bitmap) : bitmap_(bitmap) {}
    unique_hbitmap(const unique_hbitmap&) = delete;
    unique_hbitmap& operator=(const unique_hbitmap&) = delete;
    ~unique_hbitmap() {
        if (bitmap_) DeleteObject(bitmap_);
    }
    HBITMAP get() const { return bitmap_; }
    HBITMAP detach() { return std::exchange(bitmap_, nullptr); }

private:
    HBITMAP bitmap_;
};

// Both pointers lead into the resource's own memory, so nothing here is owned or freed.
struct bmp_file {
    const BITMAPINFO* info;
    const void* pixels;
    DWORD pixel_bytes;
};

// The parts of a 24-bit BMP file, after checking that they lie inside it.
bmp_file parse(const BYTE* data, DWORD size) {
    const auto* file_header = reinterpret_cast<const BITMAPFILEHEADER*>(data);
    // The size test stands first so that bfType is read only when both headers fit.
    if (size < sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER) || file_header->bfType != 0x4D42)
        runtime::raise(E_UNEXPECTED);
    const auto* info = reinterpret_cast<const BITMAPINFO*>(data + sizeof(BITMAPFILEHEADER));
    const BITMAPINFOHEADER& header = info->bmiHeader;
    // BMP rows are padded to a multiple of four bytes: width 5 needs 120 bits, which rounds up to
    // 4 units of 32 bits, so 16 bytes.
    const DWORD row_bytes = ((static_cast<DWORD>(header.biWidth) * 24 + 31) / 32) * 4;
    const DWORD pixel_bytes = row_bytes * static_cast<DWORD>(header.biHeight);
    // bfOffBits is compared with size before the subtraction, which is unsigned and would
    // otherwise wrap round to a huge value and pass.
    if (header.biBitCount != 24 || header.biCompression != BI_RGB || header.biWidth <= 0 ||
        header.biHeight <= 0 || file_header->bfOffBits > size || size - file_header->bfOffBits < pixel_bytes)
        runtime::raise(E_UNEXPECTED);
    return {info, data + file_header->bfOffBits, pixel_bytes};
}

}  // namespace

runtime::com_ptr<IUnknown> load_picture(HMODULE module, int resource_id) {
    const HRSRC resource = FindResourceW(module, MAKEINTRESOURCEW(resource_id), MAKEINTRESOURCEW(10));
    const HGLOBAL loaded = resource ? LoadResource(module, resource) : nullptr;
    const auto* data = loaded ? static_cast<const BYTE*>(LockResource(loaded)) : nullptr;
    if (!data) runtime::raise(HRESULT_FROM_WIN32(ERROR_RESOURCE_NAME_NOT_FOUND));
    const bmp_file file = parse(data, SizeofResource(module, resource));

    void* bits = nullptr;
    unique_hbitmap bitmap(CreateDIBSection(nullptr, file.info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!bitmap.get() || !bits) throw std::bad_alloc();
    std::memcpy(bits, file.pixels, file.pixel_bytes);
    GdiFlush();

    PICTDESC description{};
    description.cbSizeofstruct = sizeof description;
    description.picType = PICTYPE_BITMAP;
    description.bmp.hbitmap = bitmap.get();
    runtime::com_ptr<IUnknown> picture;
    // The picture takes the bitmap over and deletes it when it goes.
    runtime::check(OleCreatePictureIndirect(&description, __uuidof(IUnknown), TRUE, picture.put_void()), nullptr);
    // The guard lets go only once the picture exists. Any earlier, a throw from check would leak
    // the bitmap; without this line it would be deleted twice.
    bitmap.detach();
    return picture;
}

}  // namespace trevalo::pictures
