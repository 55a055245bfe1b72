/*
 * Carries failures across the COM boundary in both directions. check turns a failed HRESULT from a
 * called object into an automation_error, and raise starts one from a bare number. At a method's
 * edge report_current_exception turns whatever was thrown back into an HRESULT, while
 * record_error_info leaves the texts on the thread for the caller. Texts that are missing stay
 * null until then, when the defaults are filled in.
 */
#include "server/runtime/automation_error.h"

#include <windows.h>
#include <oleauto.h>

#include <new>

#include "server/runtime/com_ptr.h"
#include "server/runtime/strings.h"

namespace runtime {

namespace {

struct known_error {
    HRESULT number;
    const wchar_t* description;
};

constexpr known_error known_errors[] = {
    {error_overflow, L"Overflow"},
    {error_out_of_memory, L"Out of memory"},
    {error_subscript_out_of_range, L"Subscript out of range"},
    {error_null_pointer, L"Invalid pointer"},
    {E_NOINTERFACE, L"No such interface supported"},
    {E_INVALIDARG, L"Invalid argument"},
    {E_UNEXPECTED, L"Catastrophic failure"},
};

}  // namespace

namespace {

// Null, not an empty string, marks a missing text: record_error_info tests for null to choose its
// defaults.
unique_bstr text_or_null(std::wstring_view text) {
    return text.empty() ? unique_bstr() : unique_bstr::copy(text);
}

}  // namespace

automation_error::automation_error(HRESULT number, std::wstring_view description,
                                   std::wstring_view source, std::wstring_view help_file,
                                   DWORD help_context)
    : number_(number),
      description_(text_or_null(description)),
      source_(text_or_null(source)),
      help_file_(text_or_null(help_file)),
      help_context_(help_context) {}

automation_error::automation_error(const automation_error& other)
    : number_(other.number_),
      description_(unique_bstr::copy(other.description_.get())),
      source_(unique_bstr::copy(other.source_.get())),
      help_file_(unique_bstr::copy(other.help_file_.get())),
      help_context_(other.help_context_) {}

void record_error_info(const GUID& interface_id, const automation_error& error,
                       const wchar_t* default_source) {
    com_ptr<ICreateErrorInfo> info;
    // Without an error object the texts are lost, but report_current_exception still returns the
    // number.
    if (FAILED(CreateErrorInfo(info.put()))) return;
    info->SetGUID(interface_id);
    const wchar_t* source = error.source() ? error.source() : default_source;
    if (source) info->SetSource(const_cast<LPOLESTR>(source));
    info->SetDescription(
        const_cast<LPOLESTR>(error.description() ? error.description() : describe(error.number())));
    if (error.help_file()) info->SetHelpFile(error.help_file());
    info->SetHelpContext(error.help_context());
    // SetErrorInfo takes a reference of its own, so the local ones may go at the end of the scope.
    if (auto plain = info.try_query<IErrorInfo>()) SetErrorInfo(0, plain.get());
}

const wchar_t* describe(HRESULT number) {
    for (const auto& known : known_errors)
        if (known.number == number) return known.description;
    return L"Application-defined or object-defined error";
}

void raise(HRESULT number) { throw automation_error(number, describe(number)); }

void check(HRESULT result, IUnknown* failed_object) {
    if (SUCCEEDED(result)) return;
    com_ptr<IErrorInfo> info;
    // An object without ISupportErrorInfo makes no promise about the thread's error information,
    // which could stem from an unrelated call, so it is not read.
    auto supports = com_ptr<IUnknown>::copy(failed_object).try_query<ISupportErrorInfo>();
    // GetErrorInfo also clears the thread's error information, so it can be taken only once.
    if (supports && GetErrorInfo(0, info.put()) == S_OK && info) {
        unique_bstr source, description, help_file;
        DWORD help_context = 0;
        // The results go unchecked: a text that is not delivered stays empty and gets its default
        // when the error is recorded.
        info->GetSource(source.put());
        info->GetDescription(description.put());
        info->GetHelpFile(help_file.put());
        info->GetHelpContext(&help_context);
        throw automation_error(result, description.view(), source.view(), help_file.view(),
                               help_context);
    }
    raise(result);
}

HRESULT report_current_exception(const GUID& interface_id, const wchar_t* default_source) noexcept {
    try {
        try {
            // Rethrows the exception being handled so that the clauses below can sort it by type.
            // With none being handled, this would call std::terminate.
            throw;
        } catch (const automation_error& error) {
            record_error_info(interface_id, error, default_source);
            return error.number();
        } catch (const std::bad_alloc&) {
            // The empty description becomes null, so record_error_info takes "Out of memory" from
            // describe.
            record_error_info(interface_id, automation_error(error_out_of_memory, {}), default_source);
            return error_out_of_memory;
        } catch (...) {
            record_error_info(interface_id, automation_error(E_UNEXPECTED, {}), default_source);
            return E_UNEXPECTED;
        }
    } catch (...) {
        // Recording the information itself ran out of memory: the number
        // still reaches the caller.
        return E_OUTOFMEMORY;
    }
}

}  // namespace runtime
