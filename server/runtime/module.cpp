#include "server/runtime/module.h"

#include <atomic>

#include "server/runtime/apartment_storage.h"
#include "server/runtime/type_library.h"

// The C++ runtime's own clean-up of what it allocates once per process; it
// has no public header.
namespace __gnu_cxx {
void __freeres() noexcept;
}

namespace runtime {

namespace {

std::uint32_t* module_word = nullptr;
std::atomic<long> module_locks{0};

}  // namespace

BOOL dll_entry(storage_words words, HINSTANCE instance, DWORD reason, void* reserved) {
    switch (reason) {
    case DLL_PROCESS_ATTACH:
        module_word = words.module_handle;
        *module_word = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(instance));
        return apartment_storage::attach_process(words.apartment_slot);
    case DLL_THREAD_DETACH:
        apartment_storage::detach_thread();
        return TRUE;
    case DLL_PROCESS_DETACH: {
        // A non-null `reserved` means the process is ending, not unloading us.
        const bool process_ending = reserved != nullptr;
        apartment_storage::detach_process(process_ending);
        if (!process_ending) {
            type_library::release();
            // The C++ runtime linked into the DLL keeps a reserve for
            // exceptions thrown when memory runs out; a host that loads and
            // unloads the DLL again and again would lose one each time.
            __gnu_cxx::__freeres();
        }
        return TRUE;
    }
    default:
        return TRUE;
    }
}

HMODULE module_handle() {
    return reinterpret_cast<HMODULE>(static_cast<std::uintptr_t>(*module_word));
}

void lock_module() { ++module_locks; }
void unlock_module() { --module_locks; }
bool module_in_use() { return module_locks.load() != 0; }

}  // namespace runtime
