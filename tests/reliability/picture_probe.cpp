/*
 * Reaches the GDI bitmap behind a picture object and measures it. The size query is built on the
 * handle query, so a failed interface query, a failed handle read and a null handle all end the
 * same way.
 */
#include "reliability/picture_probe.h"

#include <olectl.h>

#include <cstdint>

#include "server/runtime/com_ptr.h"

namespace reliability {

HBITMAP bitmap_of(IPictureDisp* picture) {
    const auto as_picture = runtime::com_ptr<IPictureDisp>::copy(picture).try_query<IPicture>();
    OLE_HANDLE handle = 0;
    if (!as_picture || FAILED(as_picture->get_Handle(&handle))) return nullptr;
    return reinterpret_cast<HBITMAP>(static_cast<std::uintptr_t>(handle));
}

picture_size size_of(IPictureDisp* picture) {
    BITMAP shape{};
    const HBITMAP bitmap = bitmap_of(picture);
    if (!bitmap || !GetObjectW(bitmap, sizeof shape, &shape)) return {};
    return {shape.bmWidth, shape.bmHeight};
}

}  // namespace reliability
