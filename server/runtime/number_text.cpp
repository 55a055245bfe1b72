/*
 * Converts a VARIANT to a 32-bit integer and writes its digits backwards from the buffer's end: 7
 * gives " 7" and -42 gives "-42".
 */
#include "server/runtime/number_text.h"

#include "server/runtime/automation_error.h"
#include "server/runtime/variant.h"

namespace runtime {

unique_bstr number_to_text(const VARIANT& number) {
    unique_variant as_integer;
    check(VariantChangeType(as_integer.put(), const_cast<VARIANT*>(&number), 0, VT_I4), nullptr);
    const long value = V_I4(&as_integer.get());

    wchar_t digits[12];
    wchar_t* end = digits + sizeof digits / sizeof digits[0];
    wchar_t* start = end;
    // Negating as unsigned keeps -2147483648 within range; its ten digits and sign fill 11 of the
    // 12 places.
    unsigned long magnitude = value < 0 ? 0ul - static_cast<unsigned long>(value) : value;
    do {
        *--start = static_cast<wchar_t>(L'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    *--start = value < 0 ? L'-' : L' ';
    return unique_bstr::copy(std::wstring_view(start, end - start));
}

}  // namespace runtime
