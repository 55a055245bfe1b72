// What the loaded library reports as a whole and for each of its types.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "server/identifiers.h"
#include "tests/typelib/library_files.h"
#include "tests/typelib/stdole_identifiers.h"
#include "tests/typelib/type_info_parts.h"

namespace trevalo::typelib::testing {
namespace {

// The vtable view expects these flags as they stand; the dispatch row masks one of them out.
constexpr WORD dual_flags = TYPEFLAG_FHIDDEN | TYPEFLAG_FDUAL | TYPEFLAG_FNONEXTENSIBLE |
                            TYPEFLAG_FOLEAUTOMATION | TYPEFLAG_FDISPATCHABLE;

// Expected TYPEATTR values for one type. vtable_size is in bytes with 4-byte pointers, so
// IDispatch's seven slots give 7 * 4 = 28.
struct type_row {
    const wchar_t* name;
    TYPEKIND kind;
    GUID guid;
    WORD flags;
    WORD impl_types;
    WORD functions;
    WORD variables;
    WORD vtable_size;
    ULONG instance_size;
};

// In library order. The dispatch view counts IUnknown's and IDispatch's
// seven functions with the seven methods; its vtable is IDispatch's.
// The loader drops TYPEFLAG_FOLEAUTOMATION from a dual interface's dispatch
// view whatever the file holds; the vtable view and the stored flags keep it.
const std::array<type_row, 3> library_types{{
    {L"_clsCards", TKIND_DISPATCH, IID__clsCards, dual_flags & ~TYPEFLAG_FOLEAUTOMATION, 1, 14, 0,
     28, 4},
    {L"clsCards", TKIND_COCLASS, CLSID_clsCards, TYPEFLAG_FCANCREATE, 1, 0, 0, 0, 4},
    {L"CardStyle", TKIND_ENUM, GUID_CardStyle, 0, 0, 0, 11, 0, 4},
}};

// The counts turn round against the dispatch view: only the interface's own 7 functions are
// listed, but the vtable spans the inherited 7 as well, so 14 * 4 = 56 bytes.
const type_row vtable_view{L"_clsCards", TKIND_INTERFACE, IID__clsCards, dual_flags, 1, 7, 0, 56, 4};

// Compares one type with its row. The checks are non-fatal EXPECTs, so a single run reports each
// mismatch. The versions, locale and help values are written here rather than in the row because
// the types share them.
void expect_type(ITypeInfo* info, const type_row& expected) {
    const type_attr attr = get_type_attr(info);
    EXPECT_EQ(attr->typekind, expected.kind);
    EXPECT_EQ(guid_text(attr->guid), guid_text(expected.guid));
    EXPECT_EQ(attr->wTypeFlags, expected.flags);
    EXPECT_EQ(attr->wMajorVerNum, 1);
    EXPECT_EQ(attr->wMinorVerNum, 0);
    EXPECT_EQ(attr->lcid, 0u);
    EXPECT_EQ(attr->cImplTypes, expected.impl_types);
    EXPECT_EQ(attr->cFuncs, expected.functions);
    EXPECT_EQ(attr->cVars, expected.variables);
    EXPECT_EQ(attr->cbSizeVft, expected.vtable_size);
    EXPECT_EQ(attr->cbSizeInstance, expected.instance_size);

    const documentation doc = get_documentation(info, MEMBERID_NIL);
    EXPECT_EQ(doc.name, std::wstring(expected.name));
    // An absent string is an empty optional; a string that is present but has no characters would
    // fail here.
    EXPECT_FALSE(doc.doc_string);
    EXPECT_EQ(doc.help_context, 0u);
}

TEST(type_library, reports_version_locale_and_system) {
    const auto library = load_trevalo_library();
    const lib_attr attr = get_lib_attr(library.get());
    EXPECT_EQ(guid_text(attr->guid), guid_text(LIBID_Trevalo));
    EXPECT_EQ(attr->wMajorVerNum, 2);
    EXPECT_EQ(attr->wMinorVerNum, 0);
    EXPECT_EQ(attr->lcid, 0u);
    EXPECT_EQ(attr->syskind, SYS_WIN32);
    // The loader adds LIBFLAG_FHASDISKIMAGE to whatever the file holds; the
    // stored form test checks that the file holds no library flags.
    EXPECT_EQ(attr->wLibFlags & ~LIBFLAG_FHASDISKIMAGE, 0);
}

TEST(type_library, documents_its_name_and_help_file_only) {
    const auto library = load_trevalo_library();
    // Index -1 asks for the documentation of the library itself instead of one of its types.
    const documentation doc = get_documentation(library.get(), -1);
    EXPECT_EQ(doc.name, std::wstring(L"Trevalo"));
    EXPECT_FALSE(doc.doc_string);
    EXPECT_EQ(doc.help_context, 0u);
    // Fatal, because the optional is dereferenced below.
    ASSERT_TRUE(doc.help_file);
    // Windows may put a folder in front of the stored name; the name is ours.
    const std::wstring& help_file = *doc.help_file;
    // Without a separator find_last_of gives npos, and npos + 1 wraps to 0, so a bare file name is
    // compared whole.
    EXPECT_EQ(help_file.substr(help_file.find_last_of(L"\\/") + 1), help_file_name);
}

TEST(type_library, holds_three_types_in_order) {
    const auto library = load_trevalo_library();
    // Fatal, so the loop never asks the library for a type it lacks.
    ASSERT_EQ(library->GetTypeInfoCount(), library_types.size());
    for (UINT index = 0; index < library_types.size(); ++index) {
        SCOPED_TRACE(library_types[index].name);
        TYPEKIND kind{};
        ASSERT_EQ(library->GetTypeInfoType(index, &kind), S_OK);
        EXPECT_EQ(kind, library_types[index].kind);
        EXPECT_EQ(get_documentation(library.get(), index).name,
                  std::wstring(library_types[index].name));
        // The temporary com_ptr lives until the full expression ends, which keeps the raw pointer
        // valid throughout expect_type.
        expect_type(get_type_info(library.get(), index).get(), library_types[index]);
    }
}

TEST(type_library, derives_the_vtable_view_of_clsCards_interface) {
    const auto library = load_trevalo_library();
    const auto dispatch_view = get_type_info(library.get(), 0);
    // The -1 becomes the largest UINT, the special index by which GetRefTypeOfImplType hands over
    // the other view of a dual interface. Type 0 is _clsCards in library order.
    expect_type(get_impl_type_info(dispatch_view.get(), -1).get(), vtable_view);
}

// One expected reference from a type to the type it implements. type_index and vtable_view choose
// the starting type; name, guid, library and flags describe the reference found at its index 0.
struct impl_row {
    const wchar_t* label;
    UINT type_index;
    bool vtable_view;
    const wchar_t* name;
    GUID guid;
    GUID library;
    INT flags;
};

// Both views of _clsCards name IDispatch as their base, and it lives in the standard OLE library.
// The coclass points back into this library, at its default interface.
const std::array<impl_row, 3> implemented_types{{
    {L"dispatch view of _clsCards", 0, false, L"IDispatch", IID_IDispatch, stdole_library, 0},
    {L"vtable view of _clsCards", 0, true, L"IDispatch", IID_IDispatch, stdole_library, 0},
    {L"clsCards", 1, false, L"_clsCards", IID__clsCards, LIBID_Trevalo, IMPLTYPEFLAG_FDEFAULT},
}};

TEST(type_library, implements_one_type_each) {
    const auto library = load_trevalo_library();
    for (const impl_row& row : implemented_types) {
        SCOPED_TRACE(row.label);
        auto info = get_type_info(library.get(), row.type_index);
        // Switches from the dispatch description to the vtable view before anything is checked, so
        // the same checks serve both.
        if (row.vtable_view) info = get_impl_type_info(info.get(), -1);
        EXPECT_EQ(get_type_attr(info.get())->cImplTypes, 1);

        // Starts at a value no row expects, so a call that succeeded without writing the flags
        // would not pass as 0.
        INT flags = -1;
        ASSERT_EQ(info->GetImplTypeFlags(0, &flags), S_OK);
        EXPECT_EQ(flags, row.flags);

        const auto implemented = get_impl_type_info(info.get(), 0);
        EXPECT_EQ(type_name(implemented.get()), row.name);
        EXPECT_EQ(guid_text(get_type_attr(implemented.get())->guid), guid_text(row.guid));
        com_ptr<ITypeLib> container;
        UINT index = 0;
        // Asking the resolved type for its container shows which library the reference really
        // leads to, which a matching name alone would not. The index is only a required output and
        // is not compared.
        ASSERT_EQ(implemented->GetContainingTypeLib(container.put(), &index), S_OK);
        EXPECT_EQ(guid_text(get_lib_attr(container.get())->guid), guid_text(row.library));
    }
}

}  // namespace
}  // namespace trevalo::typelib::testing
