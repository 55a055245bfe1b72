/*
 * Finds the BMP files that the DLL carries as resources, loads one as a picture object and adds up
 * their sizes. Loading and adding up both go through bmp_resource, so they work on the same bytes.
 */
#include "benchmarks/ole_pictures.h"

#include <olectl.h>

#include <cstring>
#include <stdexcept>

#include "benchmarks/trevalo_module.h"
#include "pictures/picture_resources.h"

namespace benchmark {

namespace {

// Points into the loaded module, so it is valid only while the module stays loaded, and there is
// nothing to free.
struct resource_bytes {
    const void* data;
    DWORD size;
};

resource_bytes bmp_resource(HMODULE module, int resource_id) {
    // Each step runs only if the one before it succeeded, so the single check of `data` covers all
    // three.
    const HRSRC resource = FindResourceW(module, MAKEINTRESOURCEW(resource_id), MAKEINTRESOURCEW(10));
    const HGLOBAL loaded = resource ? LoadResource(module, resource) : nullptr;
    const void* data = loaded ? LockResource(loaded) : nullptr;
    if (!data) throw std::runtime_error("a picture resource is missing from Trevalo.dll");
    return {data, SizeofResource(module, resource)};
}

}  // namespace

std::vector<int> picture_resource_ids() {
    namespace pictures = trevalo::pictures;
    std::vector<int> ids;
    // The ids run on from a base number: first the faces, then the backs, the tops and the sides.
    for (int n = 0; n < pictures::face_count; ++n) ids.push_back(pictures::face_resource_base + n);
    for (int base : {pictures::back_resource_base, pictures::top_resource_base, pictures::side_resource_base})
        for (int n = 0; n < pictures::design_count; ++n) ids.push_back(base + n);
    return ids;
}

runtime::com_ptr<IPictureDisp> load_with_ole(HMODULE module, int resource_id) {
    const resource_bytes file = bmp_resource(module, resource_id);
    // The stream owns the memory from here on and frees it when released.
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, file.size);
    if (!memory) throw std::bad_alloc();
    // Movable memory, which the stream requires, has no fixed address until it is locked.
    std::memcpy(GlobalLock(memory), file.data, file.size);
    GlobalUnlock(memory);
    runtime::com_ptr<IStream> stream;
    const HRESULT made = CreateStreamOnHGlobal(memory, TRUE, stream.put());
    // A failed call has not taken the memory over, so it is freed here, before require throws.
    if (FAILED(made)) GlobalFree(memory);
    require(made, "CreateStreamOnHGlobal");
    runtime::com_ptr<IPictureDisp> picture;
    require(OleLoadPicture(stream.get(), static_cast<LONG>(file.size), FALSE, IID_IPictureDisp,
                           picture.put_void()),
            "OleLoadPicture");
    return picture;
}

picture_bytes picture_sizes(HMODULE module) {
    picture_bytes total{0, 0};
    for (int id : picture_resource_ids()) {
        const resource_bytes file = bmp_resource(module, id);
        const auto* header = static_cast<const BITMAPFILEHEADER*>(file.data);
        total.files += file.size;
        // The pixels start at bfOffBits, so a file of 5,000 bytes with an offset of 54 has 4,946
        // bytes of them.
        total.pixels += file.size - header->bfOffBits;
    }
    return total;
}

}  // namespace benchmark
