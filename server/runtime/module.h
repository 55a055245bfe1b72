// The DLL as the runtime sees it: its module handle, what keeps it in use,
// and the loader's notifications.
#pragma once

#include <windows.h>

#include <cstdint>

namespace runtime {

// The two words of the library's own data that the runtime keeps its module
// state in: the module handle and the slot of the apartment-local storage.
struct storage_words {
    std::uint32_t* apartment_slot;
    std::uint32_t* module_handle;
};

// DLL entry: every notification of the loader.
BOOL dll_entry(storage_words words, HINSTANCE instance, DWORD reason, void* reserved);

HMODULE module_handle();

// Live objects and server locks: while any exist the DLL stays loaded.
void lock_module();
void unlock_module();
bool module_in_use();

// Holds the module for as long as it lives.
class module_hold {
public:
    module_hold() { lock_module(); }
    module_hold(const module_hold&) { lock_module(); }
    module_hold& operator=(const module_hold&) = default;
    ~module_hold() { unlock_module(); }
};

}  // namespace runtime
