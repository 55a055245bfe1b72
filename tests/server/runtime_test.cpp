// The object runtime's small pieces on their own: the number text, the
// narrowing, the string owners and the error information they record.
#include <gtest/gtest.h>

#include "server/runtime/automation_error.h"
#include "server/runtime/narrowing.h"
#include "server/runtime/number_text.h"
#include "server/runtime/strings.h"
#include "server/runtime/variant.h"
#include "support/error_info.h"

namespace {

using runtime::unique_bstr;

TEST(number_text, a_blank_or_a_minus_then_the_digits) {
    // The smallest long is written as -2147483647 - 1 because 2147483648 does not fit in a long,
    // and the minus would be applied only afterwards.
    const struct {
        VARTYPE type;
        long value;
        const wchar_t* text;
    } rows[] = {
        {VT_I2, 2, L" 2"},        {VT_I2, 10, L" 10"},        {VT_I2, 0, L" 0"},
        {VT_I2, 32767, L" 32767"}, {VT_I2, -32768, L"-32768"}, {VT_I4, -1, L"-1"},
        {VT_I4, 2147483647, L" 2147483647"}, {VT_I4, -2147483647 - 1, L"-2147483648"},
    };
    for (const auto& row : rows) {
        runtime::unique_variant number;
        // Each value goes in as VT_I4 and is then converted in place to the row's type, so the
        // VT_I2 rows test a real 16-bit variant.
        V_VT(&number.get()) = VT_I4;
        V_I4(&number.get()) = row.value;
        ASSERT_EQ(S_OK, VariantChangeType(&number.get(), &number.get(), 0, row.type));
        EXPECT_EQ(std::wstring_view(row.text), runtime::number_to_text(number.get()).view()) << row.value;
    }
}

// Any other exception type fails this test just as no exception would.
TEST(number_text, a_variant_without_a_number_is_an_automation_error) {
    runtime::unique_variant empty_text;
    V_VT(&empty_text.get()) = VT_BSTR;
    V_BSTR(&empty_text.get()) = SysAllocString(L"ten");
    EXPECT_THROW(runtime::number_to_text(empty_text.get()), runtime::automation_error);
}

TEST(narrowing, keeps_every_16_bit_value_and_refuses_the_rest_with_overflow) {
    for (long value : {-32768L, -1L, 0L, 1L, 32767L}) EXPECT_EQ(value, runtime::narrow_to_i16(value));
    // Holds the first value beyond each end, and 65536, whose low 16 bits are zero: a narrowing
    // that merely cut bits off would return 0 for it.
    for (long value : {-32769L, 32768L, 65536L, 2147483647L, -2147483647L - 1}) {
        try {
            runtime::narrow_to_i16(value);
            // Reached only when the call returns; without this line a value wrongly let through
            // would go unnoticed.
            ADD_FAILURE() << value << " passed";
        } catch (const runtime::automation_error& error) {
            EXPECT_EQ(static_cast<HRESULT>(0x800A0006), error.number());
        }
    }
}

// Automation code may treat a null BSTR and an empty one alike, but they are different pointers,
// and a copy has to keep the difference. The default string view has a null data pointer and must
// still give an allocated string.
TEST(strings, the_null_string_copies_as_the_null_string) {
    EXPECT_EQ(nullptr, unique_bstr::copy(static_cast<BSTR>(nullptr)).get());
    const unique_bstr empty = unique_bstr::copy(std::wstring_view());
    ASSERT_NE(nullptr, empty.get()) << "an empty text is a string, not the null string";
    EXPECT_EQ(0u, empty.length());
}

// A BSTR has its length in bytes stored just before the text, where SysStringLen looks for it. The
// constant must carry that prefix itself: 8 wide characters make 16 bytes.
TEST(strings, constants_have_the_layout_of_automation_strings) {
    static constexpr runtime::constant_bstr diamonds(L"DIAMONDS");
    EXPECT_EQ(8u, SysStringLen(diamonds.get()));
    EXPECT_EQ(16u, SysStringByteLen(diamonds.get()));
    const unique_bstr copy = unique_bstr::copy(diamonds.get());
    // The copy needs memory of its own, because the constant is in static storage and must not be
    // passed to SysFreeString.
    EXPECT_NE(diamonds.get(), copy.get());
    EXPECT_EQ(L"DIAMONDS", copy.view());
}

TEST(strings, concat_joins_its_parts_in_one_string) {
    EXPECT_EQ(L"Trevalo.clsCards", runtime::concat({L"Trevalo", L".", L"clsCards"}).view());
    EXPECT_EQ(0u, runtime::concat({}).length());
}

TEST(error_information, the_failure_handler_fills_what_an_error_leaves_out) {
    const GUID interface_id = {0x1, 0x2, 0x3, {4, 5, 6, 7, 8, 9, 10, 11}};
    try {
        runtime::raise(runtime::error_subscript_out_of_range);
    } catch (...) {
        // The function gets no exception as an argument, so it has to be called inside a catch
        // block, while the exception is still being handled.
        EXPECT_EQ(runtime::error_subscript_out_of_range,
                  runtime::report_current_exception(interface_id, L"Trevalo.clsCards"));
    }
    const auto info = testing_support::take_error_info();
    EXPECT_EQ(L"Subscript out of range", info.description);
    EXPECT_EQ(L"Trevalo.clsCards", info.source);

    try {
        // An exception from the standard library must become an HRESULT with a description as
        // well, not just the runtime's own error type.
        throw std::bad_alloc();
    } catch (...) {
        EXPECT_EQ(E_OUTOFMEMORY, runtime::report_current_exception(interface_id, L"here"));
    }
    EXPECT_EQ(L"Out of memory", testing_support::take_error_info().description);
}

TEST(error_information, check_passes_success_and_raises_failure) {
    // S_FALSE is a success code other than S_OK, so a check that compared with S_OK would wrongly
    // throw here.
    EXPECT_NO_THROW(runtime::check(S_FALSE, nullptr));
    EXPECT_THROW(runtime::check(E_POINTER, nullptr), runtime::automation_error);
}

}  // namespace
