// Errors inside a method travel as C++ exceptions; the failure handler turns
// them into a failure HRESULT plus error information at the method's edge.
#pragma once

#include <windows.h>

#include <exception>
#include <string_view>

#include "server/runtime/strings.h"

namespace runtime {

class automation_error : public std::exception {
public:
    // An empty source or description is filled in where the error is
    // recorded. Throws std::bad_alloc.
    automation_error(HRESULT number, std::wstring_view description, std::wstring_view source = {},
                     std::wstring_view help_file = {}, DWORD help_context = 0);
    automation_error(const automation_error& other);
    automation_error(automation_error&&) noexcept = default;
    automation_error& operator=(const automation_error&) = delete;

    const char* what() const noexcept override { return "automation error"; }
    HRESULT number() const { return number_; }
    // Empty texts are the null string.
    BSTR description() const { return description_.get(); }
    BSTR source() const { return source_.get(); }
    BSTR help_file() const { return help_file_.get(); }
    DWORD help_context() const { return help_context_; }

private:
    HRESULT number_;
    unique_bstr description_;
    unique_bstr source_;
    unique_bstr help_file_;
    DWORD help_context_;
};

// The runtime's own errors, numbered as automation clients know them.
inline constexpr HRESULT error_overflow = MAKE_HRESULT(SEVERITY_ERROR, FACILITY_CONTROL, 6);
inline constexpr HRESULT error_out_of_memory = E_OUTOFMEMORY;
inline constexpr HRESULT error_subscript_out_of_range =
    MAKE_HRESULT(SEVERITY_ERROR, FACILITY_CONTROL, 9);
inline constexpr HRESULT error_null_pointer = E_POINTER;

// The text the runtime gives an error number that arrives without one.
const wchar_t* describe(HRESULT number);

// Makes the error the thread's error information, for `interface_id`, with
// `default_source` where the error names none.
void record_error_info(const GUID& interface_id, const automation_error& error,
                       const wchar_t* default_source);

[[noreturn]] void raise(HRESULT number);

// Turns a failed HRESULT into an automation error, taking the error
// information that `failed_object` left for it where there is any.
// Successful HRESULTs pass.
void check(HRESULT result, IUnknown* failed_object);

// The one place where an error becomes an HRESULT: call inside a catch
// block. Records error information on the thread, with `default_source`
// where the error names none, and returns the failure HRESULT.
HRESULT report_current_exception(const GUID& interface_id, const wchar_t* default_source) noexcept;

}  // namespace runtime
