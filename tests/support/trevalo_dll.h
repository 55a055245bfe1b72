// Trevalo.dll as an unregistered client sees it: loaded from the test
// program's own folder, objects made through its class factory.
#pragma once

#include <windows.h>
#include <ocidl.h>

#include <string>

#include "cards/card_interface.h"
#include "server/runtime/com_ptr.h"

namespace testing_support {

std::wstring folder_of_this_program();
std::wstring trevalo_dll_path();

// The DLL stays loaded for the rest of the test program.
HMODULE trevalo_dll();

template <class T>
T* trevalo_export(const char* name) {
    return reinterpret_cast<T*>(reinterpret_cast<void*>(GetProcAddress(trevalo_dll(), name)));
}

runtime::com_ptr<trevalo::_clsCards> new_cards();

// The object's reference count, read by a balanced AddRef and Release.
ULONG reference_count(IUnknown* object);

}  // namespace testing_support
