// The seven methods of _clsCards, as early-bound clients see them in the
// vtable view and late-bound clients in the dispatch view.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "server/identifiers.h"
#include "tests/typelib/library_files.h"
#include "tests/typelib/stdole_identifiers.h"
#include "tests/typelib/type_info_parts.h"

namespace trevalo::typelib::testing {
namespace {

// One expected method, from which the tests derive both views. Input and result are optional and
// marked by null, so a row can describe a method with either or both.
struct method_row {
    const wchar_t* name;
    // Runs on from 0x60030000 in declaration order and must be the same in both views.
    MEMBERID id;
    // In bytes, with four-byte pointers: the seven inherited functions take 0 to 27, so method n
    // lies at 28 + 4n. GetCardValue, number 6, is at 52.
    SHORT vtable_offset;
    const wchar_t* input_name;  // nullptr: no input
    const wchar_t* input_type;
    const wchar_t* result_type;  // nullptr: no result
    const wchar_t* help_string;
};

// These strings use the notation of type_text, outermost pointer first. The picture result is a
// pointer to the caller's Picture pointer.
constexpr const wchar_t* picture_result = L"PTR PTR USERDEFINED:Picture";
constexpr const wchar_t* string_result = L"PTR BSTR";
constexpr const wchar_t* short_input = L"PTR I2";

// The order is the vtable's. The tests find functions by position in this array, and the rows of
// references below point into it by index, so inserting or moving a row affects both.
const std::array<method_row, 7> methods{{
    {L"SetCardStyle", 0x60030000, 28, L"CardStyle", L"PTR USERDEFINED:CardStyle", nullptr,
     L"Sets the style for the back of the card."},
    {L"SetCardBack", 0x60030001, 32, nullptr, nullptr, picture_result,
     L"Retrieves the image of the back of the card."},
    {L"SetCardTop", 0x60030002, 36, nullptr, nullptr, picture_result,
     L"Retrieves the image for the top of the card."},
    {L"SetCardSide", 0x60030003, 40, nullptr, nullptr, picture_result,
     L"Retrieves the image of the side of the card."},
    {L"SetCardImage", 0x60030004, 44, L"Index", short_input, picture_result,
     L"Retrieves the image of the card."},
    {L"GetCardSuit", 0x60030005, 48, L"x", short_input, string_result,
     L"Retrieves the suit in the form of an UPPERCASE string."},
    {L"GetCardValue", 0x60030006, 52, L"x", short_input, string_result,
     L"Retrieves the card value in the form of an UPPERCASE string."},
}};

// Inputs are passed by address and marked in and out, although the methods are described as taking
// them as input. A result is marked out and retval, which lets the dispatch view turn it into a
// return value.
constexpr USHORT input_flags = PARAMFLAG_FIN | PARAMFLAG_FOUT;
constexpr USHORT result_flags = PARAMFLAG_FOUT | PARAMFLAG_FRETVAL;

// Equality lets whole parameter lists be compared in one check, and PrintTo makes a mismatch
// readable in the test output.
struct parameter {
    std::wstring type;
    USHORT flags;
    bool operator==(const parameter&) const = default;
};

void PrintTo(const parameter& value, std::ostream* out) {
    *out << std::string(value.type.begin(), value.type.end()) << " flags " << value.flags;
}

// Reads the parameters in declaration order from a description the caller still owns. The strings
// and flags are copied, so the result may outlive it.
std::vector<parameter> parameters_of(ITypeInfo* info, const FUNCDESC& function) {
    std::vector<parameter> parameters;
    for (SHORT index = 0; index < function.cParams; ++index) {
        const ELEMDESC& element = function.lprgelemdescParam[index];
        parameters.push_back({type_text(info, element.tdesc), element.paramdesc.wParamFlags});
    }
    return parameters;
}

// Builds the list the view should show, input before result. With the result SetCardImage has two
// parameters; without it, as in the dispatch view, only Index is left, and SetCardBack has none.
std::vector<parameter> declared_parameters(const method_row& method, bool with_result) {
    std::vector<parameter> parameters;
    if (method.input_type) parameters.push_back({method.input_type, input_flags});
    if (method.result_type && with_result) parameters.push_back({method.result_type, result_flags});
    return parameters;
}

// The result parameter is not named: the names are the method's and its input's.
std::vector<std::wstring> declared_names(const method_row& method) {
    std::vector<std::wstring> names{method.name};
    if (method.input_name) names.push_back(method.input_name);
    return names;
}

// Looks the method up by identifier and not by position, so the same check serves both views.
void expect_named_and_documented(ITypeInfo* info, const method_row& method) {
    EXPECT_EQ(get_names(info, method.id), declared_names(method));
    const documentation doc = get_documentation(info, method.id);
    EXPECT_EQ(doc.name, std::wstring(method.name));
    EXPECT_EQ(doc.doc_string, std::wstring(method.help_string));
    EXPECT_EQ(doc.help_context, 0u);
}

com_ptr<ITypeInfo> dispatch_view() {
    const auto library = load_trevalo_library();
    return get_type_info(library.get(), 0);
}

// For a dual interface, ITypeInfo takes index -1 to mean the other half: asked of the dispatch
// view, it leads to the vtable view.
com_ptr<ITypeInfo> vtable_view() { return get_impl_type_info(dispatch_view().get(), -1); }

// This view lists only the interface's own seven functions, so function n is row n of methods.
// Every method returns HRESULT here, and its real result is the last parameter.
TEST(clsCards_interface, lays_out_the_methods_in_the_vtable_view) {
    const auto info = vtable_view();
    // Fatal, so that the loop does not ask for functions that are not there.
    ASSERT_EQ(get_type_attr(info.get())->cFuncs, methods.size());
    for (UINT index = 0; index < methods.size(); ++index) {
        const method_row& method = methods[index];
        SCOPED_TRACE(method.name);
        const func_desc function = get_func_desc(info.get(), index);
        EXPECT_EQ(function->memid, method.id);
        EXPECT_EQ(function->invkind, INVOKE_FUNC);
        EXPECT_EQ(function->funckind, FUNC_PUREVIRTUAL);
        EXPECT_EQ(function->callconv, CC_STDCALL);
        EXPECT_EQ(function->oVft, method.vtable_offset);
        EXPECT_EQ(function->wFuncFlags, 0);
        EXPECT_EQ(function->cParamsOpt, 0);
        EXPECT_EQ(type_text(info.get(), function->elemdescFunc.tdesc), L"HRESULT");
        // The comparison covers the number of parameters as well as their types and flags.
        EXPECT_EQ(parameters_of(info.get(), *function), declared_parameters(method, true));
        for (SHORT parameter = 0; parameter < function->cParams; ++parameter)
            EXPECT_EQ(function->lprgelemdescParam[parameter].paramdesc.pparamdescex, nullptr);
        expect_named_and_documented(info.get(), method);
    }
}

// The dispatch view lists IUnknown's and IDispatch's functions first, and
// turns each result parameter into the method's return value.
TEST(clsCards_interface, dispatches_the_methods_after_the_inherited_seven) {
    const auto info = dispatch_view();
    const std::array<const wchar_t*, 7> inherited{L"QueryInterface",   L"AddRef",
                                                  L"Release",          L"GetTypeInfoCount",
                                                  L"GetTypeInfo",      L"GetIDsOfNames",
                                                  L"Invoke"};
    // Three functions of IUnknown, four of IDispatch and the seven methods make 14.
    ASSERT_EQ(get_type_attr(info.get())->cFuncs, inherited.size() + methods.size());
    for (UINT index = 0; index < inherited.size(); ++index) {
        const func_desc function = get_func_desc(info.get(), index);
        EXPECT_EQ(get_documentation(info.get(), function->memid).name,
                  std::wstring(inherited[index]));
    }
    for (UINT index = 0; index < methods.size(); ++index) {
        const method_row& method = methods[index];
        SCOPED_TRACE(method.name);
        // The inherited functions shift each method by seven: SetCardImage, row 4, is function 11.
        const func_desc function = get_func_desc(info.get(), inherited.size() + index);
        EXPECT_EQ(function->memid, method.id);
        EXPECT_EQ(function->invkind, INVOKE_FUNC);
        EXPECT_EQ(function->funckind, FUNC_DISPATCH);
        EXPECT_EQ(function->callconv, CC_STDCALL);
        EXPECT_EQ(function->wFuncFlags, 0);
        // Dropping the four characters of the leading "PTR " turns the result parameter into the
        // returned type: "PTR BSTR" becomes "BSTR", and the picture result keeps one of its two
        // pointers. A method without a result returns VOID.
        const std::wstring returned =
            method.result_type ? std::wstring(method.result_type).substr(4) : L"VOID";
        EXPECT_EQ(type_text(info.get(), function->elemdescFunc.tdesc), returned);
        EXPECT_EQ(parameters_of(info.get(), *function), declared_parameters(method, false));
        expect_named_and_documented(info.get(), method);
    }
}

TEST(clsCards_interface, maps_each_method_name_to_its_dispatch_identifier) {
    const auto info = dispatch_view();
    for (const method_row& method : methods) {
        SCOPED_TRACE(method.name);
        // GetIDsOfNames takes non-const strings, so the name is copied into a buffer of its own.
        std::wstring name = method.name;
        LPOLESTR names[] = {name.data()};
        // Starts at the value for no member, so an identifier the call left unset cannot match.
        MEMBERID id = MEMBERID_NIL;
        ASSERT_EQ(info->GetIDsOfNames(names, 1, &id), S_OK);
        EXPECT_EQ(id, method.id);
    }
}

// Names a parameter by the method's row and a zero-based position, then says which type it must
// lead to and which library must hold that type. Row {4, 1} is SetCardImage's result, which
// follows Index.
struct reference_row {
    UINT method;
    SHORT parameter;
    GUID guid;
    TYPEKIND kind;
    GUID library;
    WORD library_major_version;
};

// Picture is STDOLE2's own dispinterface, referred to and not copied;
// CardStyle is the library's enumeration.
const std::array<reference_row, 5> references{{
    {0, 0, GUID_CardStyle, TKIND_ENUM, LIBID_Trevalo, 2},
    {1, 0, picture_dispinterface, TKIND_DISPATCH, stdole_library, 2},
    {2, 0, picture_dispinterface, TKIND_DISPATCH, stdole_library, 2},
    {3, 0, picture_dispinterface, TKIND_DISPATCH, stdole_library, 2},
    {4, 1, picture_dispinterface, TKIND_DISPATCH, stdole_library, 2},
}};

// A type's name alone would not show where it comes from, so this follows each reference to its
// type info and checks the GUID and kind there, then the identity and version of the library that
// contains it.
TEST(clsCards_interface, refers_to_card_style_and_stdole_picture) {
    const auto info = vtable_view();
    for (const reference_row& row : references) {
        SCOPED_TRACE(methods[row.method].name);
        const func_desc function = get_func_desc(info.get(), row.method);
        // Checked before the parameter array is indexed.
        ASSERT_LT(row.parameter, function->cParams);
        const auto referenced =
            pointed_user_type(info.get(), function->lprgelemdescParam[row.parameter].tdesc);
        const type_attr attr = get_type_attr(referenced.get());
        EXPECT_EQ(guid_text(attr->guid), guid_text(row.guid));
        EXPECT_EQ(attr->typekind, row.kind);

        // A copied Picture would be contained in Trevalo's own library and fail the GUID check
        // below.
        com_ptr<ITypeLib> container;
        UINT index = 0;
        ASSERT_EQ(referenced->GetContainingTypeLib(container.put(), &index), S_OK);
        const lib_attr library = get_lib_attr(container.get());
        EXPECT_EQ(guid_text(library->guid), guid_text(row.library));
        EXPECT_EQ(library->wMajorVerNum, row.library_major_version);
        EXPECT_EQ(library->wMinorVerNum, 0);
        EXPECT_EQ(library->lcid, 0u);
    }
}

}  // namespace
}  // namespace trevalo::typelib::testing
