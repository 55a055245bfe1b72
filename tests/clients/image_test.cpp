// Trevalo.dll's executable image as the loader maps it: the export table
// that COM and regsvr32 call into, the modules it needs at load, and the
// image version.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "clients/loaded_module.h"
#include "clients/pe_image.h"
#include "support/trevalo_dll.h"

namespace testing_support {

void PrintTo(const exported_entry& entry, std::ostream* out) {
    *out << entry.ordinal << " " << (entry.name.empty() ? "(no name)" : entry.name);
}

}  // namespace testing_support

namespace {

using testing_support::exported_entry;

class image : public testing::Test {
protected:
    void SetUp() override { ASSERT_NE(nullptr, dll_.get()) << "Trevalo.dll does not load"; }

    testing_support::loaded_module dll_{testing_support::trevalo_dll_path()};
};

TEST_F(image, exports_the_four_entry_points_by_name_and_ordinal) {
    const std::vector<exported_entry> expected = {
        {1, "DllCanUnloadNow"},
        {2, "DllGetClassObject"},
        {3, "DllRegisterServer"},
        {4, "DllUnregisterServer"},
    };
    EXPECT_EQ(expected, testing_support::exported_entries(dll_.get()));
    EXPECT_EQ("Trevalo.dll", testing_support::export_directory_name(dll_.get()));
    // The loader resolves a name and its ordinal to the same code.
    for (const auto& entry : expected)
        EXPECT_EQ(reinterpret_cast<void*>(GetProcAddress(dll_.get(), entry.name.c_str())),
                  reinterpret_cast<void*>(GetProcAddress(dll_.get(), MAKEINTRESOURCEA(entry.ordinal))))
            << entry.name;
}

// The runtime libraries are linked in: a client machine needs nothing but
// the system's own DLLs.
TEST_F(image, imports_only_system_modules) {
    const std::vector<std::string> system = {"kernel32.dll", "ole32.dll",    "oleaut32.dll", "gdi32.dll",
                                             "user32.dll",   "advapi32.dll", "msvcrt.dll"};
    const auto modules = testing_support::imported_modules(dll_.get());
    EXPECT_FALSE(modules.empty());
    for (std::string module : modules) {
        std::ranges::transform(module, module.begin(), [](unsigned char c) { return std::tolower(c); });
        EXPECT_NE(system.end(), std::ranges::find(system, module)) << module << " is not a system DLL";
    }
}

TEST_F(image, image_version_is_1_0) {
    EXPECT_EQ((std::pair<WORD, WORD>{1, 0}), testing_support::image_version(dll_.get()));
}

}  // namespace
