// Everything Trevalo.tlb declares, in one place. The generator walks these
// tables and decides no name, flag or order of its own.
#pragma once

#include <oaidl.h>

#include <array>
#include <string_view>

#include "server/identifiers.h"

namespace trevalo::typelib {

struct library_description {
    std::wstring_view name;
    GUID guid;
    WORD major_version;
    WORD minor_version;
    LCID lcid;
    SYSKIND syskind;
    WORD flags;
    std::wstring_view help_file;
};

inline constexpr library_description library{
    library_name, LIBID_Trevalo, 2, 0, LOCALE_NEUTRAL, SYS_WIN32, 0, help_file_name};

// Positions in the library; the types are created in this order.
enum type_index : UINT { interface_type, class_type, enum_type, type_count };

struct type_description {
    std::wstring_view name;
    // _clsCards is created as a dual vtable interface: the platform stores
    // it as the one dispatch description and derives the vtable view from it.
    TYPEKIND kind;
    GUID guid;
    WORD flags;
};

inline constexpr WORD type_major_version = 1;
inline constexpr WORD type_minor_version = 0;

inline constexpr std::array<type_description, type_count> types{{
    {L"_clsCards", TKIND_INTERFACE, IID__clsCards,
     TYPEFLAG_FHIDDEN | TYPEFLAG_FDUAL | TYPEFLAG_FNONEXTENSIBLE | TYPEFLAG_FOLEAUTOMATION |
         TYPEFLAG_FDISPATCHABLE},
    {class_name, TKIND_COCLASS, CLSID_clsCards, TYPEFLAG_FCANCREATE},
    {L"CardStyle", TKIND_ENUM, GUID_CardStyle, 0},
}};

// The class's one implemented interface, its default.
inline constexpr INT class_interface_flags = IMPLTYPEFLAG_FDEFAULT;

// Inputs travel by reference and are declared for input and output.
enum class input_kind { none, card_style, short_integer };
// The result is the last parameter, a pointer to what the method hands out.
enum class result_kind { none, picture, string };

struct method_description {
    std::wstring_view name;
    input_kind input;
    std::wstring_view input_name;
    result_kind result;
    std::wstring_view help_string;
};

// Method k gets dispatch identifier first_method_id + k and the vtable slot
// after IDispatch's seven.
inline constexpr MEMBERID first_method_id = 0x60030000;

inline constexpr std::array<method_description, 7> methods{{
    {L"SetCardStyle", input_kind::card_style, L"CardStyle", result_kind::none,
     L"Sets the style for the back of the card."},
    {L"SetCardBack", input_kind::none, L"", result_kind::picture,
     L"Retrieves the image of the back of the card."},
    {L"SetCardTop", input_kind::none, L"", result_kind::picture,
     L"Retrieves the image for the top of the card."},
    {L"SetCardSide", input_kind::none, L"", result_kind::picture,
     L"Retrieves the image of the side of the card."},
    {L"SetCardImage", input_kind::short_integer, L"Index", result_kind::picture,
     L"Retrieves the image of the card."},
    {L"GetCardSuit", input_kind::short_integer, L"x", result_kind::string,
     L"Retrieves the suit in the form of an UPPERCASE string."},
    {L"GetCardValue", input_kind::short_integer, L"x", result_kind::string,
     L"Retrieves the card value in the form of an UPPERCASE string."},
}};

// Constant n has the value n and member identifier first_constant_id + n;
// its help string is its own name.
inline constexpr MEMBERID first_constant_id = 0x40000000;

inline constexpr std::array<std::wstring_view, 11> card_styles{
    L"Castle", L"Fish",   L"Flowers", L"Weave",   L"Hand",     L"Robot",
    L"SeaShell", L"Tropic", L"Clouds",  L"Bubbles", L"Lightning"};

// The standard OLE automation library, from which IDispatch (the base of
// _clsCards) and the Picture dispinterface (IPictureDisp) are imported.
inline constexpr GUID stdole_guid = {
    0x00020430, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
inline constexpr WORD stdole_major_version = 2;
inline constexpr WORD stdole_minor_version = 0;

}  // namespace trevalo::typelib
