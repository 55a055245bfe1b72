// Picture objects made from the BMP files the DLL carries as resources.
#pragma once

#include <windows.h>
#include <ocidl.h>

#include "server/runtime/com_ptr.h"

namespace trevalo::pictures {

// The platform's picture object over a device-independent bitmap with the
// file's own pixels. Throws an automation error when the resource is missing
// or malformed, std::bad_alloc when memory or GDI objects run out.
runtime::com_ptr<IUnknown> load_picture(HMODULE module, int resource_id);

}  // namespace trevalo::pictures
