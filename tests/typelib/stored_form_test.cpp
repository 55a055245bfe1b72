// The bytes of Trevalo.tlb, read in the platform's MSFT layout, where the
// loader's view would hide what the file holds.
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "server/identifiers.h"
#include "tests/typelib/library_files.h"
#include "tests/typelib/stdole_identifiers.h"
#include "tests/typelib/type_info_parts.h"

namespace trevalo::typelib::testing {
namespace {

// Offsets of the MSFT layout that these tests read.
constexpr std::size_t header_size = 0x54;
// Tested against the word at 0x14, whose low four bits hold the system kind. When set, one more
// 4-byte field precedes the segment directory.
constexpr std::uint32_t help_dll_flag = 0x100;
// An entry begins with the segment's file offset, followed by its length at +4.
constexpr std::size_t segment_entry_size = 16;
constexpr std::size_t type_info_size = 0x64;
// Three 4-byte fields: flags at 0, the library's offset at 4 and the identifier's offset at 8.
constexpr std::size_t import_entry_size = 12;
constexpr std::uint32_t import_offset_is_guid = 0x10000;
// Values are positions in the segment directory. The enum is unscoped so that they multiply as
// plain numbers in segment_entry.
enum segment : std::size_t { type_infos = 0, import_infos = 1, import_files = 2, guids = 5 };

// Holds the whole file in memory and answers reads by byte offset. Public reads check their range
// first and throw std::out_of_range, so a truncated file fails the test instead of reading past
// the buffer.
class stored_library {
public:
    stored_library() : bytes_(read_file(generated_path(L"Trevalo.tlb"))) {}

    std::uint32_t u32(std::size_t offset) const {
        check_range(offset, 4);
        // Lowest byte first: 4D 53 46 54 in the file reads as 0x5446534D. byte_at widens to
        // unsigned 32 bits, so the shift by 24 cannot reach a sign bit.
        return byte_at(offset) | byte_at(offset + 1) << 8 | byte_at(offset + 2) << 16 | byte_at(offset + 3) << 24;
    }
    std::uint16_t u16(std::size_t offset) const {
        check_range(offset, 2);
        return static_cast<std::uint16_t>(byte_at(offset) | byte_at(offset + 1) << 8);
    }

    std::size_t segment_offset(segment which) const { return u32(segment_entry(which)); }
    std::size_t segment_length(segment which) const { return u32(segment_entry(which) + 4); }

    // Records have a fixed size, so index 2 starts 2 * 100 = 200 bytes into the segment. The index
    // is not checked here; callers compare the segment length first.
    std::size_t type_info(std::size_t index) const {
        return segment_offset(type_infos) + index * type_info_size;
    }

    // Takes an offset relative to the GUID segment, as other records store it, not a file offset.
    GUID guid_at(std::size_t guid_table_offset) const {
        const std::size_t offset = segment_offset(guids) + guid_table_offset;
        check_range(offset, sizeof(GUID));
        GUID guid;
        // Copied rather than cast, since the byte buffer gives no promise of alignment for a GUID.
        std::memcpy(&guid, bytes_.data() + offset, sizeof guid);
        return guid;
    }

    std::string text(std::size_t offset, std::size_t length) const {
        check_range(offset, length);
        return std::string(reinterpret_cast<const char*>(bytes_.data() + offset), length);
    }

private:
    std::size_t segment_entry(segment which) const {
        // One 4-byte value per type, counted at 0x20, lies between the header and the directory.
        // With three types the directory starts at 84 + 12 = 96, or at 100 when the help DLL flag
        // is set.
        const std::size_t directory = header_size + (u32(0x14) & help_dll_flag ? 4 : 0) + 4 * u32(0x20);
        return directory + which * segment_entry_size;
    }
    // Does no range check; u32 and u16 do it for their whole width beforehand.
    std::uint32_t byte_at(std::size_t offset) const {
        return std::to_integer<std::uint32_t>(bytes_[offset]);
    }
    void check_range(std::size_t offset, std::size_t size) const {
        if (offset + size > bytes_.size()) throw std::out_of_range("read past the end of Trevalo.tlb");
    }

    std::vector<std::byte> bytes_;
};

// One header word to compare after masking. The mask lets a row test part of a word, as the system
// kind does with the low four bits.
struct field_row {
    const char* label;
    std::size_t offset;
    std::uint32_t mask;
    std::uint32_t value;
};

// The first locale field holds 0x0409 and the second the library's own, 0;
// the loader reports only the second.
const std::array<field_row, 8> header_fields{{
    {"magic MSFT", 0x00, 0xFFFFFFFF, 0x5446534D},
    {"first locale", 0x0C, 0xFFFFFFFF, 0x0409},
    {"library locale", 0x10, 0xFFFFFFFF, 0},
    {"system kind", 0x14, 0xF, SYS_WIN32},
    {"version 2.0", 0x18, 0xFFFFFFFF, 0x00000002},
    {"library flags", 0x1C, 0xFFFFFFFF, 0},
    {"type count", 0x20, 0xFFFFFFFF, 3},
    {"help context", 0x2C, 0xFFFFFFFF, 0},
}};

TEST(stored_form, header_holds_locales_version_and_no_flags) {
    const stored_library stored;
    for (const field_row& field : header_fields) {
        SCOPED_TRACE(field.label);
        EXPECT_EQ(stored.u32(field.offset) & field.mask, field.value);
    }
    // Absence is stored as all ones, not as 0.
    EXPECT_EQ(stored.u32(0x24), 0xFFFFFFFFu) << "the library has no help string";
}

struct stored_type_row {
    const char* name;
    TYPEKIND kind;
    std::uint32_t flags;
    std::uint16_t impl_types;
};

// _clsCards is stored once, as the dispatch description, with all five flags.
const std::array<stored_type_row, 3> stored_types{{
    {"_clsCards", TKIND_DISPATCH,
     TYPEFLAG_FHIDDEN | TYPEFLAG_FDUAL | TYPEFLAG_FNONEXTENSIBLE | TYPEFLAG_FOLEAUTOMATION |
         TYPEFLAG_FDISPATCHABLE,
     1},
    {"clsCards", TKIND_COCLASS, TYPEFLAG_FCANCREATE, 1},
    {"CardStyle", TKIND_ENUM, 0, 0},
}};

TEST(stored_form, type_infos_hold_kind_flags_and_version) {
    const stored_library stored;
    // Three records of 100 bytes must fill the segment exactly, which fixes the type count and
    // keeps the loop inside it.
    ASSERT_EQ(stored.segment_length(type_infos), stored_types.size() * type_info_size);
    for (std::size_t index = 0; index < stored_types.size(); ++index) {
        const stored_type_row& type = stored_types[index];
        SCOPED_TRACE(type.name);
        const std::size_t base = stored.type_info(index);
        // Only the low four bits are the type kind; the rest of the word is masked off.
        EXPECT_EQ(stored.u32(base) & 0xF, static_cast<std::uint32_t>(type.kind));
        EXPECT_EQ(stored.u32(base + 0x30), type.flags);
        // The major version is in the low half and the minor in the high half, so 1.0 is stored as
        // 0x00000001.
        EXPECT_EQ(stored.u32(base + 0x38), 0x00000001u) << "version 1.0";
        EXPECT_EQ(stored.u32(base + 0x3C), 0xFFFFFFFFu) << "no help string";
        EXPECT_EQ(stored.u32(base + 0x44), 0u) << "help context";
        EXPECT_EQ(stored.u16(base + 0x4C), type.impl_types);
    }
}

TEST(stored_form, imports_stdole2_by_file_name_version_and_locale) {
    const stored_library stored;
    const std::size_t entry = stored.segment_offset(import_files);
    // The entry's first word is an offset into the GUID segment, so the identifier takes two
    // reads.
    EXPECT_EQ(guid_text(stored.guid_at(stored.u32(entry))), guid_text(stdole_library));
    EXPECT_EQ(stored.u32(entry + 4), 0u) << "locale";
    EXPECT_EQ(stored.u32(entry + 8), 0x00000002u) << "version 2.0";
    // The length is stored above two low bits that are dropped here: 0x2C >> 2 is 11, the length
    // of STDOLE2.TLB. The characters follow at +14.
    const std::size_t name_length = stored.u16(entry + 12) >> 2;
    std::string name = stored.text(entry + 14, name_length);
    // The platform's writer records the name as stdole2 registers it, in
    // lower case; file names compare without case.
    for (char& letter : name) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    EXPECT_EQ(name, "STDOLE2.TLB");
    // Entries are padded to four bytes: 14 + 11 = 25 rounds up to 28. A second entry would make
    // the segment longer than that.
    EXPECT_EQ(stored.segment_length(import_files), (14 + name_length + 3) / 4 * 4)
        << "one imported library";
}

struct import_row {
    const char* name;
    GUID guid;
    TYPEKIND kind;
};

// Imported types are referred to by identifier, never copied in.
const std::array<import_row, 2> imported_types{{
    {"IDispatch", IID_IDispatch, TKIND_INTERFACE},
    {"Picture", picture_dispinterface, TKIND_DISPATCH},
}};

TEST(stored_form, refers_to_idispatch_and_picture_by_identifier) {
    const stored_library stored;
    // Two entries of 12 bytes, so exactly 24; a further imported type would fail here.
    ASSERT_EQ(stored.segment_length(import_infos), imported_types.size() * import_entry_size);
    for (std::size_t index = 0; index < imported_types.size(); ++index) {
        const import_row& type = imported_types[index];
        SCOPED_TRACE(type.name);
        const std::size_t entry = stored.segment_offset(import_infos) + index * import_entry_size;
        const std::uint32_t flags = stored.u32(entry);
        // With this bit set, the third field is an offset into the GUID segment, which the last
        // check relies on.
        EXPECT_TRUE(flags & import_offset_is_guid);
        // The kind sits in the top byte: 0x03010000 >> 24 is 3, TKIND_INTERFACE.
        EXPECT_EQ(flags >> 24, static_cast<std::uint32_t>(type.kind));
        // This is an offset into the import file segment, and 0 is its first entry.
        EXPECT_EQ(stored.u32(entry + 4), 0u) << "the one imported library";
        EXPECT_EQ(guid_text(stored.guid_at(stored.u32(entry + 8))), guid_text(type.guid));
    }
}

}  // namespace
}  // namespace trevalo::typelib::testing
