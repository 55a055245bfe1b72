#pragma once

namespace trevalo::typelib {

// Describes the library through the platform's type-library writer and
// saves it to path.
void write_type_library(const wchar_t* path);

}  // namespace trevalo::typelib
