/*
 * Turns the arguments of a script-style raise into an automation error recorded on the thread.
 * error_object::raise maps the number to a failure HRESULT, converts the optional VARIANTs to text
 * or a number, records the result and returns the HRESULT. An argument that will not convert
 * throws from `check` before anything is recorded.
 */
#include "server/runtime/error_object.h"

#include <utility>

#include "server/runtime/automation_error.h"
#include "server/runtime/strings.h"
#include "server/runtime/variant.h"

namespace runtime {

namespace {

// Small numbers are automation's own error numbers, which travel in the
// control facility, as a script's Err.Raise 5 does.
HRESULT as_failure(long number) {
    // Error 5 becomes 0x800A0005. Zero and numbers above 65535, such as 70000, become error 5 as
    // well; negative numbers are taken as finished HRESULTs.
    if (number > 0 && number <= 0xFFFF) return MAKE_HRESULT(SEVERITY_ERROR, FACILITY_CONTROL, number);
    if (number >= 0) return MAKE_HRESULT(SEVERITY_ERROR, FACILITY_CONTROL, 5);
    return static_cast<HRESULT>(number);
}

unique_bstr text_of(const VARIANT& value) {
    if (unique_variant::is_missing(value)) return {};
    unique_variant text;
    check(VariantChangeType(text.put(), const_cast<VARIANT*>(&value), 0, VT_BSTR), nullptr);
    // Taking the string out leaves null in the VARIANT, so the string has one owner and is freed
    // once.
    return unique_bstr(std::exchange(V_BSTR(&text.get()), nullptr));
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
    const automation_error error(failure, text_of(description).view(), text_of(source).view(),
                                 text_of(help_file).view(), number_of(help_context));
    record_error_info(GUID_NULL, error, nullptr);
    return failure;
}

com_ptr<error_object> current_error_object() { return make_counted<error_object>(); }

}  // namespace runtime
