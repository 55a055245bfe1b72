// The frame every method of clsCards runs in: it holds the object for the
// call, empties the result before anything is read, and is the one place
// where an error raised inside becomes a failure HRESULT with error
// information. A failed call hands back null and leaves the object as it was.
#pragma once

#include <windows.h>
#include <ocidl.h>

#include "cards/card_interface.h"
#include "server/identifiers.h"
#include "server/runtime/automation_error.h"
#include "server/runtime/com_ptr.h"
#include "server/runtime/strings.h"

namespace trevalo {

template <class Result>
struct result_owner;
template <>
struct result_owner<BSTR> {
    using type = runtime::unique_bstr;
};
template <>
struct result_owner<IPictureDisp*> {
    using type = runtime::com_ptr<IPictureDisp>;
};

// Inputs come by reference and are read once; the frame does not check
// pointers itself, so each input is read through here.
template <class T>
T read_input(const T* input) {
    if (!input) runtime::raise(runtime::error_null_pointer);
    return *input;
}

// For a method without a result: `own_steps` returns nothing.
template <class Steps>
HRESULT method_frame(_clsCards& object, Steps&& own_steps) noexcept {
    HRESULT outcome = S_OK;
    object.AddRef();
    try {
        own_steps();
    } catch (...) {
        outcome = runtime::report_current_exception(IID__clsCards, prog_id);
    }
    object.Release();
    return outcome;
}

// For a method with a result: `own_steps` returns the owner of a new result.
// What the result parameter held before is overwritten, not released: it
// belongs to the caller.
template <class Result, class Steps>
HRESULT method_frame(_clsCards& object, Result* result, Steps&& own_steps) noexcept {
    HRESULT outcome = S_OK;
    typename result_owner<Result>::type value;
    object.AddRef();
    try {
        if (!result) runtime::raise(runtime::error_null_pointer);
        *result = nullptr;
        value = own_steps();
    } catch (...) {
        value = {};
        outcome = runtime::report_current_exception(IID__clsCards, prog_id);
    }
    object.Release();
    if (result) *result = value.detach();
    return outcome;
}

}  // namespace trevalo
