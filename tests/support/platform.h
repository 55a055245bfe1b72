// Which platform the tests run on, for the few checks where Wine and
// Windows are known to differ.
#pragma once

#include <windows.h>

namespace testing_support {

inline bool running_under_wine() {
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version");
}

}  // namespace testing_support
