#include "server/runtime/error_object.h"

#include <string>

#include "server/runtime/automation_error.h"
#include "server/runtime/strings.h"
#include "server/runtime/variant.h"

namespace runtime {

namespace {

// Small numbers are automation's own error numbers, which travel in the
// control facility, as a script's Err.Raise 5 does.
HRESULT as_failure(long number) {
    if (number > 0 && number <= 0xFFFF) return MAKE_HRESULT(SEVERITY_ERROR, FACILITY_CONTROL, number);
    if (number >= 0) return MAKE_HRESULT(SEVERITY_ERROR, FACILITY_CONTROL, 5);
    return static_cast<HRESULT>(number);
}

std::wstring text_of(const VARIANT& value) {
    if (unique_variant::is_missing(value)) return {};
    unique_variant text;
    check(VariantChangeType(text.put(), const_cast<VARIANT*>(&value), 0, VT_BSTR), nullptr);
    return std::wstring(V_BSTR(&text.get()) ? V_BSTR(&text.get()) : L"",
                        SysStringLen(V_BSTR(&text.get())));
}

DWORD number_of(const VARIANT& value) {
    if (unique_variant::is_missing(value)) return 0;
    unique_variant number;
    check(VariantChangeType(number.put(), const_cast<VARIANT*>(&value), 0, VT_I4), nullptr);
    return static_cast<DWORD>(V_I4(&number.get()));
}

}  // namespace

HRESULT error_object::raise(long number, const VARIANT& source, const VARIANT& description,
                            const VARIANT& help_file, const VARIANT& help_context) {
    const HRESULT failure = as_failure(number);
    com_ptr<ICreateErrorInfo> info;
    if (FAILED(CreateErrorInfo(info.put()))) return failure;
    const std::wstring source_text = text_of(source);
    std::wstring description_text = text_of(description);
    if (description_text.empty()) description_text = describe(failure);
    const std::wstring help_file_text = text_of(help_file);
    if (!source_text.empty()) info->SetSource(const_cast<LPOLESTR>(source_text.c_str()));
    info->SetDescription(const_cast<LPOLESTR>(description_text.c_str()));
    if (!help_file_text.empty()) info->SetHelpFile(const_cast<LPOLESTR>(help_file_text.c_str()));
    info->SetHelpContext(number_of(help_context));
    if (auto plain = info.try_query<IErrorInfo>()) SetErrorInfo(0, plain.get());
    return failure;
}

HRESULT STDMETHODCALLTYPE error_object::QueryInterface(REFIID iid, void** result) {
    if (!result) return E_POINTER;
    if (iid == __uuidof(ISupportErrorInfo)) {
        *result = static_cast<ISupportErrorInfo*>(this);
        AddRef();
        return S_OK;
    }
    return counted_object::QueryInterface(iid, result);
}

com_ptr<error_object> current_error_object() { return make_counted<error_object>(); }

}  // namespace runtime
