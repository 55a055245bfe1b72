// The version resource as the tree of blocks it is stored as: each block a
// key, a value and the blocks below it. The version functions find an entry
// by its key; only walking the tree shows what else is there and in what
// order.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace testing_support {

struct version_node {
    std::wstring key;
    std::wstring text;  // the value of a text block; empty for binary ones
    std::vector<version_node> children;

    // The child with this key, or null.
    const version_node* child(const std::wstring& child_key) const;
};

// The version block of a file, as GetFileVersionInfoW hands it out; empty
// when the file has none.
std::vector<BYTE> file_version_block(const std::wstring& path);

version_node parse_version_block(const std::vector<BYTE>& block);

}  // namespace testing_support
