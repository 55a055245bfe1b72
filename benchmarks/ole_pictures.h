// What a client without this library would do with the same 76 BMP files in
// memory: hand each to the platform's OleLoadPicture through a stream.
#pragma once

#include <windows.h>
#include <ocidl.h>

#include <vector>

#include "server/runtime/com_ptr.h"

namespace benchmark {

// The RCDATA resource ids of the 76 pictures the DLL carries.
std::vector<int> picture_resource_ids();

// One picture object made by OleLoadPicture from the BMP file the resource
// holds. Throws on failure.
runtime::com_ptr<IPictureDisp> load_with_ole(HMODULE module, int resource_id);

// Bytes of all 76 pictures: their BMP files as the DLL carries them, and
// the pixel data in those files, the least memory that holds the pictures.
struct picture_bytes {
    DWORD files, pixels;
};
picture_bytes picture_sizes(HMODULE module);

}  // namespace benchmark
