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

void record_error_info(const GUID& interface_id, const automation_error& error,
                       const wchar_t* default_source) {
    com_ptr<ICreateErrorInfo> info;
    if (FAILED(CreateErrorInfo(info.put()))) return;
    info->SetGUID(interface_id);
    info->SetSource(const_cast<LPOLESTR>(error.source().empty() ? default_source
                                                                 : error.source().c_str()));
    const std::wstring description =
        error.description().empty() ? describe(error.number()) : error.description();
    info->SetDescription(const_cast<LPOLESTR>(description.c_str()));
    if (!error.help_file().empty()) info->SetHelpFile(const_cast<LPOLESTR>(error.help_file().c_str()));
    info->SetHelpContext(error.help_context());
    if (auto plain = info.try_query<IErrorInfo>()) SetErrorInfo(0, plain.get());
}

}  // namespace

automation_error::automation_error(HRESULT number, std::wstring description, std::wstring source,
                                   std::wstring help_file, DWORD help_context)
    : number_(number),
      description_(std::move(description)),
      source_(std::move(source)),
      help_file_(std::move(help_file)),
      help_context_(help_context) {}

std::wstring describe(HRESULT number) {
    for (const auto& known : known_errors)
        if (known.number == number) return known.description;
    return L"Application-defined or object-defined error";
}

void raise(HRESULT number) { throw automation_error(number, describe(number)); }

void check(HRESULT result, IUnknown* failed_object) {
    if (SUCCEEDED(result)) return;
    com_ptr<IErrorInfo> info;
    auto supports = com_ptr<IUnknown>::copy(failed_object).try_query<ISupportErrorInfo>();
    if (supports && GetErrorInfo(0, info.put()) == S_OK && info) {
        unique_bstr source, description, help_file;
        DWORD help_context = 0;
        info->GetSource(source.put());
        info->GetDescription(description.put());
        info->GetHelpFile(help_file.put());
        info->GetHelpContext(&help_context);
        throw automation_error(result, std::wstring(description.view()), std::wstring(source.view()),
                               std::wstring(help_file.view()), help_context);
    }
    raise(result);
}

HRESULT report_current_exception(const GUID& interface_id, const wchar_t* default_source) noexcept {
    try {
        try {
            throw;
        } catch (const automation_error& error) {
            record_error_info(interface_id, error, default_source);
            return error.number();
        } catch (const std::bad_alloc&) {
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
