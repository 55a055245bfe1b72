/*
 * Turns a failed HRESULT into an exception whose text names the action, the code in hexadecimal
 * and, where the thread has error information, its description.
 */
#include "failure.h"

#include <oleauto.h>

#include <cstdio>

#include "server/runtime/com_ptr.h"
#include "server/runtime/strings.h"
#include "text.h"

namespace hand_of_cards {

namespace {

std::string message(std::string_view action, HRESULT code, std::string_view details) {
    char number[16];
    // HRESULT is signed; the cast matches %lX. Ten characters and the terminator fit in the
    // buffer.
    std::snprintf(number, sizeof number, "0x%08lX", static_cast<unsigned long>(code));
    std::string text = std::string(action) + " failed with " + number;
    if (!details.empty()) text += ": " + std::string(details);
    return text;
}

// Error information belongs to the thread and is taken once: read it right
// after the call that failed.
std::string error_description() {
    runtime::com_ptr<IErrorInfo> info;
    // With no error object the call returns S_FALSE, which is not a failure code, so the test is
    // against S_OK.
    if (GetErrorInfo(0, info.put()) != S_OK || !info) return {};
    runtime::unique_bstr description;
    if (FAILED(info->GetDescription(description.put()))) return {};
    return utf8(description.view());
}

}  // namespace

failure::failure(std::string_view action, HRESULT code, std::string_view details)
    : std::runtime_error(message(action, code, details)), code_(code) {}

void check(HRESULT result, std::string_view action) {
    // The description is fetched only on failure, before another COM call could replace it.
    if (FAILED(result)) throw failure(action, result, error_description());
}

}  // namespace hand_of_cards
