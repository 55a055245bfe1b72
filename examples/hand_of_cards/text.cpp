/*
 * Converts in two passes, the first to measure the UTF-8 length and the second to fill a string of
 * exactly that size.
 */
#include "text.h"

#include <windows.h>

namespace hand_of_cards {

std::string utf8(std::wstring_view text) {
    // WideCharToMultiByte treats a zero length as an error.
    if (text.empty()) return {};
    const int wide_length = static_cast<int>(text.size());
    const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), wide_length, nullptr, 0, nullptr, nullptr);
    std::string result(length, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), wide_length, result.data(), length, nullptr, nullptr);
    return result;
}

}  // namespace hand_of_cards
