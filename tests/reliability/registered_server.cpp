/*
 * Calls the DLL's registration exports by name, one when the object is made and the other when it
 * is destroyed. Each call loads the module and frees it again, so no reference is held in between.
 */
#include "reliability/registered_server.h"

#include <gtest/gtest.h>

#include "support/trevalo_dll.h"

namespace reliability {

namespace {

HRESULT call_export(const char* name) {
    const HMODULE module = LoadLibraryW(testing_support::trevalo_dll_path().c_str());
    if (!module) return HRESULT_FROM_WIN32(GetLastError());
    using entry = HRESULT STDAPICALLTYPE();
    auto* function = reinterpret_cast<entry*>(reinterpret_cast<void*>(GetProcAddress(module, name)));
    const HRESULT result = function ? function() : HRESULT_FROM_WIN32(ERROR_PROC_NOT_FOUND);
    FreeLibrary(module);
    return result;
}

}  // namespace

registered_server::registered_server() {
    const HRESULT result = call_export("DllRegisterServer");
    EXPECT_EQ(S_OK, result) << "DllRegisterServer";
    registered_ = result == S_OK;
}

registered_server::~registered_server() { EXPECT_EQ(S_OK, call_export("DllUnregisterServer")); }

// GetModuleHandleW adds no reference, so asking does not itself keep the DLL loaded.
bool trevalo_loaded() { return GetModuleHandleW(L"Trevalo.dll") != nullptr; }

}  // namespace reliability
