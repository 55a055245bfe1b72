// Trevalo.dll as an unregistered client loads it: from the benchmark's own
// folder, objects made through its class factory.
#pragma once

#include <windows.h>
#include <oaidl.h>

#include <string>

#include "cards/card_interface.h"
#include "server/runtime/com_ptr.h"

namespace benchmark {

std::wstring trevalo_dll_path();

// Loaded on first use and kept for the whole run. Throws when it is missing.
HMODULE trevalo_dll();

// A new clsCards object in the calling thread's apartment. Throws on failure.
runtime::com_ptr<trevalo::_clsCards> new_cards();

// The description of _clsCards in the type library the DLL carries, loaded
// by the platform without registration.
runtime::com_ptr<ITypeInfo> clscards_type_info();

// Throws std::runtime_error naming `what` when `outcome` is a failure.
void require(HRESULT outcome, const char* what);

}  // namespace benchmark
