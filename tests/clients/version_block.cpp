/*
 * Turns the version resource of a file into a tree of nodes with a key, a text value and children.
 * file_version_block fetches the raw bytes, parse_version_block hands them to the recursive
 * parse_node, and callers descend with child. A file without a readable resource gives an empty
 * block and then an empty node.
 */
#include "clients/version_block.h"

#include <algorithm>
#include <cstring>
#include <cwchar>

namespace testing_support {

namespace {

// Every block begins on a 32-bit boundary from the start of the resource.
std::size_t aligned(std::size_t offset) { return (offset + 3) & ~std::size_t{3}; }

// These 6 bytes are followed directly by the key, in UTF-16 and ending in a null.
struct block_header {
    WORD length;        // the whole block in bytes, children included
    WORD value_length;  // in characters for text, in bytes otherwise
    WORD type;          // 1 text, 0 binary
};

constexpr WORD text_type = 1;

version_node parse_node(const BYTE* start, std::size_t offset, std::size_t end) {
    block_header header;
    std::memcpy(&header, start + offset, sizeof header);
    const std::size_t block_end = std::min(end, offset + header.length);
    const auto* key = reinterpret_cast<const wchar_t*>(start + offset + sizeof header);
    const std::size_t key_room = (block_end - offset - sizeof header) / sizeof(wchar_t);
    version_node node{std::wstring(key, wcsnlen(key, key_room)), {}, {}};

    // Skips the header, the key and its null, then pads. A 15-character key at offset 0 ends at 6
    // + 32 = 38, so the value starts at 40.
    std::size_t position = aligned(offset + sizeof header + (node.key.size() + 1) * sizeof(wchar_t));
    const std::size_t value_bytes =
        header.type == text_type ? header.value_length * sizeof(wchar_t) : header.value_length;
    // Binary values are stepped over, leaving the text empty.
    if (header.type == text_type && value_bytes != 0) {
        const auto* text = reinterpret_cast<const wchar_t*>(start + position);
        node.text.assign(text, wcsnlen(text, header.value_length));
    }
    position = aligned(position + value_bytes);
    while (position + sizeof header <= block_end) {
        WORD child_length;
        std::memcpy(&child_length, start + position, sizeof child_length);
        // A zero length would never move the position forward.
        if (child_length == 0) break;
        node.children.push_back(parse_node(start, position, block_end));
        // A block's length leaves out the padding after it, so the next start is rounded up.
        position = aligned(position + child_length);
    }
    return node;
}

}  // namespace

// Matches case exactly. The pointer refers into this node and is valid only while its children
// stay unchanged.
const version_node* version_node::child(const std::wstring& child_key) const {
    for (const auto& node : children)
        if (node.key == child_key) return &node;
    return nullptr;
}

std::vector<BYTE> file_version_block(const std::wstring& path) {
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &ignored);
    std::vector<BYTE> block(size);
    if (size == 0 || !GetFileVersionInfoW(path.c_str(), 0, size, block.data())) block.clear();
    return block;
}

version_node parse_version_block(const std::vector<BYTE>& block) {
    if (block.size() < sizeof(block_header)) return {};
    return parse_node(block.data(), 0, block.size());
}

}  // namespace testing_support
