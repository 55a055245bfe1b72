// The error information a failed call left on the thread.
#pragma once

#include <windows.h>
#include <oaidl.h>

#include <string>

#include "server/runtime/com_ptr.h"
#include "server/runtime/strings.h"

namespace testing_support {

struct error_info {
    std::wstring source, description;
};

// Takes it off the thread, as a client reading it does.
inline error_info take_error_info() {
    runtime::com_ptr<IErrorInfo> info;
    error_info result;
    if (GetErrorInfo(0, info.put()) != S_OK || !info) return result;
    runtime::unique_bstr source, description;
    info->GetSource(source.put());
    info->GetDescription(description.put());
    result.source = source.view();
    result.description = description.view();
    return result;
}

}  // namespace testing_support
