// Where the tests find what the build made: Trevalo.dll and the generator
// beside the test program, the generator's outputs in the build's
// generated folder.
#pragma once

#include <oaidl.h>

#include <cstddef>
#include <string>
#include <vector>

#include "server/runtime/com_ptr.h"

namespace trevalo::typelib::testing {

using ::runtime::com_ptr;

std::wstring program_folder();
std::wstring trevalo_dll_path();
std::wstring generator_path();
std::wstring generated_path(const std::wstring& file_name);

std::vector<std::byte> read_file(const std::wstring& path);

// The type library as clients load it: from Trevalo.dll's resources.
com_ptr<ITypeLib> load_trevalo_library();

}  // namespace trevalo::typelib::testing
