#include "server/runtime/type_library.h"

#include <string>

#include "server/runtime/automation_error.h"
#include "server/runtime/lock.h"
#include "server/runtime/module.h"

namespace runtime::type_library {

namespace {

// Type information objects may be used from any thread, so one copy serves
// every apartment.
lock guard;
ITypeLib* library = nullptr;

}  // namespace

std::wstring module_path() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(module_handle(), path.data(), path.size());
        if (length == 0) raise(HRESULT_FROM_WIN32(GetLastError()));
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

com_ptr<ITypeInfo> type_info_of(REFIID interface_id) {
    lock_holder hold(&guard);
    if (!library) check(LoadTypeLibEx(module_path().c_str(), REGKIND_NONE, &library), nullptr);
    com_ptr<ITypeInfo> info;
    check(library->GetTypeInfoOfGuid(interface_id, info.put()), nullptr);
    return info;
}

void release() {
    lock_holder hold(&guard);
    if (library) std::exchange(library, nullptr)->Release();
}

}  // namespace runtime::type_library
