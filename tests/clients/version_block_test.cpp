// Trevalo.dll's version block as the platform's version functions read it,
// and as the tree of blocks that it is stored as.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "clients/version_block.h"
#include "support/trevalo_dll.h"

namespace {

using testing_support::version_node;

// The trailing backslash lets a key be appended directly, as in string_table + L"ProductName".
// 040904B0 is the language 0x0409 followed by the code page 0x04B0, which is 1200 in decimal: the
// same pair the translation test expects.
const std::wstring string_table = L"\\StringFileInfo\\040904B0\\";

// The six entries, in their order.
const std::vector<std::pair<std::wstring, std::wstring>> strings = {
    {L"ProductName", L"Trevalo"},
    {L"FileVersion", L"1.00"},
    {L"ProductVersion", L"1.00"},
    {L"InternalName", L"Trevalo"},
    {L"OriginalFilename", L"Trevalo.dll"},
    {L"OLESelfRegister", L""},
};

// GoogleTest builds a fresh fixture for each test, so each one reads the block again and none
// depends on what another did with it.
class version_block : public testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so the queries below never start from
    // an empty vector.
    void SetUp() override { ASSERT_FALSE(block_.empty()) << "Trevalo.dll has no version block"; }

    // The value under `sub_block` and its length as the version functions
    // count it; null when they do not find it.
    std::pair<void*, UINT> query(const std::wstring& sub_block) {
        // The pointer that comes back lies inside block_, so it is good only while the fixture
        // lives and the vector is left alone. The length counts bytes for the root and the
        // translation, but characters for a string entry.
        void* value = nullptr;
        UINT length = 0;
        if (!VerQueryValueW(block_.data(), sub_block.c_str(), &value, &length)) return {nullptr, 0};
        return {value, length};
    }

    // Filled while the fixture is constructed, which is before SetUp looks at it.
    std::vector<BYTE> block_ = testing_support::file_version_block(testing_support::trevalo_dll_path());
};

TEST_F(version_block, fixed_part) {
    const auto [value, length] = query(L"\\");
    ASSERT_NE(nullptr, value);
    ASSERT_EQ(sizeof(VS_FIXEDFILEINFO), length);
    const auto& fixed = *static_cast<const VS_FIXEDFILEINFO*>(value);
    const struct {
        const char* field;
        DWORD actual, expected;
    } fields[] = {
        {"signature", fixed.dwSignature, VS_FFI_SIGNATURE},
        {"file version 1.0", fixed.dwFileVersionMS, 0x00010000},
        {"file version .0.0", fixed.dwFileVersionLS, 0},
        {"product version 1.0", fixed.dwProductVersionMS, 0x00010000},
        {"product version .0.0", fixed.dwProductVersionLS, 0},
        {"flags mask", fixed.dwFileFlagsMask, 0},
        {"flags", fixed.dwFileFlags, 0},
        {"operating system", fixed.dwFileOS, VOS__WINDOWS32},
        {"file type", fixed.dwFileType, VFT_DLL},
        {"subtype", fixed.dwFileSubtype, 0},
        {"date, high part", fixed.dwFileDateMS, 0},
        {"date, low part", fixed.dwFileDateLS, 0},
    };
    // EXPECT rather than ASSERT, so one run reports each field that differs, by name.
    for (const auto& field : fields) EXPECT_EQ(field.expected, field.actual) << field.field;
}

TEST_F(version_block, translation_is_one_pair_english_unicode) {
    const auto [value, length] = query(L"\\VarFileInfo\\Translation");
    ASSERT_NE(nullptr, value);
    ASSERT_EQ(2 * sizeof(WORD), length) << "one pair of language and code page";
    const auto* pair = static_cast<const WORD*>(value);
    EXPECT_EQ(0x0409, pair[0]);
    EXPECT_EQ(1200, pair[1]);
}

TEST_F(version_block, strings_through_the_version_functions) {
    for (const auto& [key, expected] : strings) {
        const auto [value, length] = query(string_table + key);
        ASSERT_NE(nullptr, value) << "no " << testing::PrintToString(key);
        const auto* text = static_cast<const wchar_t*>(value);
        // The length caps the search for the terminator, so a string is read correctly whether or
        // not the count includes it. The empty OLESelfRegister must still be found; only its text
        // is empty.
        EXPECT_EQ(expected, std::wstring(text, wcsnlen(text, length))) << testing::PrintToString(key);
    }
}

// What the version functions cannot show: no other string table, no other
// entry, and this order.
TEST_F(version_block, string_table_holds_the_six_entries_and_no_others) {
    const version_node root = testing_support::parse_version_block(block_);
    EXPECT_EQ(L"VS_VERSION_INFO", root.key);
    const version_node* file_info = root.child(L"StringFileInfo");
    ASSERT_NE(nullptr, file_info);
    // This has to be fatal, because front() on an empty vector is undefined.
    ASSERT_EQ(1u, file_info->children.size()) << "one string table";
    const version_node& table = file_info->children.front();
    EXPECT_EQ(L"040904B0", table.key);
    std::vector<std::pair<std::wstring, std::wstring>> entries;
    for (const auto& entry : table.children) entries.emplace_back(entry.key, entry.text);
    // Comparing whole vectors checks count, order, keys and texts at once: a seventh entry or two
    // swapped ones fail.
    EXPECT_EQ(strings, entries);
}

}  // namespace
