// Identifiers that the platform fixes: the standard OLE automation library
// and its picture dispinterface, which the type library imports.
#pragma once

#include <guiddef.h>

namespace trevalo::typelib::testing {

inline constexpr GUID stdole_library = {
    0x00020430, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

inline constexpr GUID picture_dispinterface = {
    0x7BF80981, 0xBF32, 0x101A, {0x8B, 0xBB, 0x00, 0xAA, 0x00, 0x30, 0x0C, 0xAB}};

}  // namespace trevalo::typelib::testing
