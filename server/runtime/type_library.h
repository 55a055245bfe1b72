// The type library embedded in the DLL, loaded once from the module's own
// file, from which IDispatch answers.
#pragma once

#include <windows.h>
#include <oaidl.h>

#include "server/runtime/dispatch.h"
#include "server/runtime/strings.h"

namespace runtime::type_library {

// The description of one interface of the library with its method table,
// read once and kept until the DLL is unloaded. Throws an automation error
// when the library cannot be loaded.
const dispatch::interface_dispatch& dispatch_of(REFIID interface_id);

// The full path of the DLL, for loading and registering its type library.
unique_bstr module_path();

void release();

}  // namespace runtime::type_library
