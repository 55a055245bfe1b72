// The DLL's entry point and its four exports. Each hands its call straight to
// the object runtime with what identifies this library, and returns the
// runtime's answer unchanged.
#include <windows.h>

#include <cstdint>

#include "server/library.h"
#include "server/runtime/module.h"
#include "server/runtime/server_entries.h"

namespace {

// The runtime's state for this module; zero at load.
std::uint32_t runtime_storage[2];

runtime::storage_words storage() { return {&runtime_storage[1], &runtime_storage[0]}; }

}  // namespace

// DllMain: every notification of the loader.
extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, void* reserved) {
    return runtime::dll_entry(storage(), instance, reason, reserved);
}

// DllCanUnloadNow: whether any object or server lock still needs the DLL.
extern "C" HRESULT STDAPICALLTYPE DllCanUnloadNow() { return runtime::can_unload(trevalo::library); }

// DllGetClassObject: the class factory of clsCards.
extern "C" HRESULT STDAPICALLTYPE DllGetClassObject(REFCLSID class_id, REFIID interface_id,
                                                    void** result) {
    return runtime::class_object(storage(), trevalo::library, class_id, interface_id, result);
}

// DllRegisterServer: the class, its programmatic identifier and the type library.
extern "C" HRESULT STDAPICALLTYPE DllRegisterServer() {
    return runtime::register_server(storage(), trevalo::library);
}

// DllUnregisterServer: removes what DllRegisterServer wrote.
extern "C" HRESULT STDAPICALLTYPE DllUnregisterServer() {
    return runtime::unregister_server(storage(), trevalo::library);
}
