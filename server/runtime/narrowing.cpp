/*
 * Keeps the raising of the error outside the inline range check.
 */
#include "server/runtime/narrowing.h"

#include "server/runtime/automation_error.h"

namespace runtime {

void raise_overflow() { raise(error_overflow); }

}  // namespace runtime
