#include "server/runtime/type_library.h"

#include <memory>
#include <vector>

#include "server/runtime/automation_error.h"
#include "server/runtime/lock.h"
#include "server/runtime/module.h"

namespace runtime::type_library {

namespace {

struct described_interface {
    GUID id;
    std::unique_ptr<const dispatch::interface_dispatch> dispatch;
};

struct loaded_library {
    com_ptr<ITypeLib> library;
    std::vector<described_interface> described;
};

// Type information objects may be used from any thread, so one copy serves
// every apartment. Made on first use and given back on unload, never by a
// static destructor: at process end the platform's DLLs may be gone first.
lock guard;
loaded_library* loaded = nullptr;

}  // namespace

unique_bstr module_path() {
    for (DWORD capacity = MAX_PATH;; capacity *= 2) {
        unique_bstr path(SysAllocStringLen(nullptr, capacity));
        if (!path.get()) throw std::bad_alloc();
        const DWORD length = GetModuleFileNameW(module_handle(), path.get(), capacity);
        if (length == 0) raise(HRESULT_FROM_WIN32(GetLastError()));
        if (length < capacity) return unique_bstr::copy(std::wstring_view(path.get(), length));
    }
}

const dispatch::interface_dispatch& dispatch_of(REFIID interface_id) {
    lock_holder hold(&guard);
    if (!loaded) {
        auto made = std::make_unique<loaded_library>();
        check(LoadTypeLibEx(module_path().get(), REGKIND_NONE, made->library.put()), nullptr);
        loaded = made.release();
    }
    for (const auto& known : loaded->described)
        if (known.id == interface_id) return *known.dispatch;
    com_ptr<ITypeInfo> info;
    check(loaded->library->GetTypeInfoOfGuid(interface_id, info.put()), nullptr);
    dispatch::method_table methods(*info.get());
    auto made = std::make_unique<const dispatch::interface_dispatch>(
        dispatch::interface_dispatch{std::move(info), std::move(methods)});
    loaded->described.push_back({interface_id, std::move(made)});
    return *loaded->described.back().dispatch;
}

void release() {
    lock_holder hold(&guard);
    delete std::exchange(loaded, nullptr);
}

}  // namespace runtime::type_library
