// A DLL loaded for the length of one scope, so that a test can watch it
// leave the process again.
#pragma once

#include <windows.h>

#include <string>

namespace testing_support {

class loaded_module {
public:
    explicit loaded_module(const std::wstring& path) : module_(LoadLibraryW(path.c_str())) {}
    loaded_module(const loaded_module&) = delete;
    loaded_module& operator=(const loaded_module&) = delete;
    ~loaded_module() {
        if (module_) FreeLibrary(module_);
    }

    HMODULE get() const { return module_; }

    // Null when the module or the export is missing.
    template <class T>
    T* entry(const char* name) const {
        if (!module_) return nullptr;
        return reinterpret_cast<T*>(reinterpret_cast<void*>(GetProcAddress(module_, name)));
    }

private:
    HMODULE module_;
};

}  // namespace testing_support
