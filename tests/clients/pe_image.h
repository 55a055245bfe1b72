// What the executable headers of a loaded module declare, read from the
// module's own image in memory rather than through the loader.
#pragma once

#include <windows.h>

#include <compare>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

struct exported_entry {
    WORD ordinal;
    std::string name;  // empty for an entry exported by ordinal only

    auto operator<=>(const exported_entry&) const = default;
};

// The name the export directory gives the module.
std::string export_directory_name(HMODULE module);
// Every entry of the export address table, by ordinal.
std::vector<exported_entry> exported_entries(HMODULE module);
// The modules named by the import directory and the delay-load directory.
std::vector<std::string> imported_modules(HMODULE module);
// The image version of the optional header, as major and minor.
std::pair<WORD, WORD> image_version(HMODULE module);

}  // namespace testing_support
