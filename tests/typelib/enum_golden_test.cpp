// The back designs as the enumeration CardStyle declares them.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "tests/typelib/library_files.h"
#include "tests/typelib/type_info_parts.h"

namespace trevalo::typelib::testing {
namespace {

// The position is the expected value, so the order matters: Robot is sixth and must be 5.
const std::array<const wchar_t*, 11> card_styles{
    L"Castle", L"Fish",   L"Flowers", L"Weave",   L"Hand",     L"Robot",
    L"SeaShell", L"Tropic", L"Clouds",  L"Bubbles", L"Lightning"};

TEST(card_style, declares_eleven_constants_valued_by_position) {
    const auto library = load_trevalo_library();
    // The enumeration is type info 2 of the library.
    const auto info = get_type_info(library.get(), 2);
    ASSERT_EQ(get_type_attr(info.get())->cVars, card_styles.size());
    for (UINT value = 0; value < card_styles.size(); ++value) {
        SCOPED_TRACE(card_styles[value]);
        const var_desc constant = get_var_desc(info.get(), value);
        // Member identifiers also follow the position: Robot's is 0x40000005.
        EXPECT_EQ(constant->memid, static_cast<MEMBERID>(0x40000000 + value));
        EXPECT_EQ(constant->varkind, VAR_CONST);
        EXPECT_EQ(constant->wVarFlags, 0);
        // The constant is declared as INT, while the VARIANT that holds its value is tagged I4.
        // Both tags are checked because they are stored separately.
        EXPECT_EQ(constant->elemdescVar.tdesc.vt, VT_INT);
        // Fatal, because the next lines read through this pointer.
        ASSERT_NE(constant->lpvarValue, nullptr);
        EXPECT_EQ(constant->lpvarValue->vt, VT_I4);
        EXPECT_EQ(constant->lpvarValue->lVal, static_cast<LONG>(value));

        const documentation doc = get_documentation(info.get(), constant->memid);
        EXPECT_EQ(doc.name, std::wstring(card_styles[value]));
        // The help string of each constant repeats its name.
        EXPECT_EQ(doc.doc_string, std::wstring(card_styles[value]));
        EXPECT_EQ(doc.help_context, 0u);
    }
}

}  // namespace
}  // namespace trevalo::typelib::testing
