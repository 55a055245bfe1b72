#pragma once

#include <guiddef.h>

#include <array>
#include <cstddef>

namespace trevalo::typelib {

// The _IID_CLSCARDS resource: the identifier's length as a 32-bit
// little-endian integer, then the identifier in the platform's memory layout.
using iid_resource = std::array<std::byte, 20>;

iid_resource make_iid_resource(const GUID& interface_id);

void write_iid_resource(const wchar_t* path, const GUID& interface_id);

}  // namespace trevalo::typelib
