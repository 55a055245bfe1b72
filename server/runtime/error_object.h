// The error object through which library code raises an error of its own,
// with the arguments automation's Err.Raise takes.
#pragma once

#include <windows.h>
#include <oaidl.h>

#include "server/runtime/com_ptr.h"
#include "server/runtime/counted_object.h"

namespace runtime {

class error_object final : public counted_object_with<ISupportErrorInfo> {
public:
    // Records the error on the thread and returns its failure HRESULT, for
    // `check` to raise. An omitted argument (VT_ERROR holding
    // DISP_E_PARAMNOTFOUND) leaves the source to the failure handler, the
    // description to the runtime's text for the number, and no help.
    HRESULT raise(long number, const VARIANT& source, const VARIANT& description,
                  const VARIANT& help_file, const VARIANT& help_context);

    HRESULT STDMETHODCALLTYPE InterfaceSupportsErrorInfo(REFIID) override { return S_OK; }
};

com_ptr<error_object> current_error_object();

}  // namespace runtime
