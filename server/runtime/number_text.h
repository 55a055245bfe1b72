// Numbers as text the way automation's Str shows them: a blank where a
// negative number has its minus sign, then the decimal digits.
#pragma once

#include <windows.h>
#include <oleauto.h>

#include "server/runtime/strings.h"

namespace runtime {

// Takes a VT_I2 (or any integer VARIANT that converts to one); the new
// string belongs to the caller. Throws an automation error for a VARIANT
// that holds no number.
unique_bstr number_to_text(const VARIANT& number);

}  // namespace runtime
