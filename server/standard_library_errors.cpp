// The standard library's own failures, raised as the errors the object
// runtime already turns into automation errors. Linking these instead of the
// library's defaults keeps its string and exception classes, tens of
// kilobytes, out of the DLL; the code that throws is not changed by it.
#include <new>

#include "server/runtime/automation_error.h"

namespace std {

// A size that cannot be allocated is out of memory for the caller.
void __throw_bad_alloc() { throw bad_alloc(); }
void __throw_bad_array_new_length() { throw bad_alloc(); }
void __throw_length_error(const char*) { throw bad_alloc(); }

// Only a fault of the library's own code reaches these.
void __throw_logic_error(const char*) { runtime::raise(E_UNEXPECTED); }
void __throw_out_of_range_fmt(const char*, ...) { runtime::raise(E_UNEXPECTED); }

}  // namespace std
