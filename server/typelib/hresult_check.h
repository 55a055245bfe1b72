// The generator stops at the first failed call and says which one it was.
#pragma once

#include <windows.h>

#include <cstdio>
#include <stdexcept>
#include <string>

namespace trevalo::typelib {

inline void check(HRESULT result, const char* what) {
    if (SUCCEEDED(result)) return;
    char code[16];
    std::snprintf(code, sizeof code, "0x%08lX", static_cast<unsigned long>(result));
    throw std::runtime_error(std::string(what) + " failed: " + code);
}

}  // namespace trevalo::typelib
