/*
 * Makes new automation strings from existing text; a failed allocation throws instead of yielding
 * a null string.
 */
#include "server/runtime/strings.h"

#include <cstring>
#include <new>

namespace runtime {

unique_bstr unique_bstr::copy(BSTR source) {
    if (!source) return {};
    // SysStringLen reads the stored length, so characters after an embedded null are copied too.
    return copy(std::wstring_view(source, SysStringLen(source)));
}

unique_bstr unique_bstr::copy(std::wstring_view source) {
    BSTR text = SysAllocStringLen(source.data(), static_cast<UINT>(source.size()));
    if (!text) throw std::bad_alloc();
    return unique_bstr(text);
}

unique_bstr concat(std::initializer_list<std::wstring_view> parts) {
    std::size_t length = 0;
    for (auto part : parts) length += part.size();
    // One allocation of the total length, then filled: for "AB" and "CDE" it holds 5 characters
    // and end advances by 2, then 3.
    unique_bstr result(SysAllocStringLen(nullptr, static_cast<UINT>(length)));
    if (!result.get()) throw std::bad_alloc();
    wchar_t* end = result.get();
    for (auto part : parts) {
        std::memcpy(end, part.data(), part.size() * sizeof(wchar_t));
        end += part.size();
    }
    return result;
}

}  // namespace runtime
