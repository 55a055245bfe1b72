// The constant description of the Trevalo library that the exports hand to
// the object runtime.
#pragma once

#include "server/runtime/library_description.h"

namespace trevalo {

extern const runtime::library_description library;

}  // namespace trevalo
