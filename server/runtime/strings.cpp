#include "server/runtime/strings.h"

#include <new>

namespace runtime {

unique_bstr unique_bstr::copy(BSTR source) {
    if (!source) return {};
    return copy(std::wstring_view(source, SysStringLen(source)));
}

unique_bstr unique_bstr::copy(std::wstring_view source) {
    BSTR text = SysAllocStringLen(source.data(), static_cast<UINT>(source.size()));
    if (!text) throw std::bad_alloc();
    return unique_bstr(text);
}

}  // namespace runtime
