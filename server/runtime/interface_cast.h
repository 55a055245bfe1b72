// Asking an object for one of its interfaces, as a new counted reference.
#pragma once

#include <windows.h>
#include <unknwn.h>

#include "server/runtime/automation_error.h"
#include "server/runtime/com_ptr.h"

namespace runtime {

// Throws an automation error when the object lacks the interface.
template <class T>
com_ptr<T> cast(IUnknown* object) {
    if (!object) raise(error_null_pointer);
    com_ptr<T> result;
    check(object->QueryInterface(__uuidof(T), result.put_void()), nullptr);
    return result;
}

}  // namespace runtime
