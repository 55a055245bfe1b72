// The library's own identifiers. Each has one value everywhere it stands:
// the type library, the registration, the _IID_CLSCARDS resource and the code.
#pragma once

#include <windows.h>
#include <guiddef.h>

namespace trevalo {

// {D2B9F62D-F1CC-4738-A425-F13BDD9BCC1D}
inline constexpr GUID LIBID_Trevalo = {
    0xD2B9F62D, 0xF1CC, 0x4738, {0xA4, 0x25, 0xF1, 0x3B, 0xDD, 0x9B, 0xCC, 0x1D}};

// {703A0CC0-79EF-445D-B0BC-574D6AF46104}
inline constexpr GUID IID__clsCards = {
    0x703A0CC0, 0x79EF, 0x445D, {0xB0, 0xBC, 0x57, 0x4D, 0x6A, 0xF4, 0x61, 0x04}};

// {A07EA552-13E8-4C04-AAFC-5F99ED6B27EA}
inline constexpr GUID CLSID_clsCards = {
    0xA07EA552, 0x13E8, 0x4C04, {0xAA, 0xFC, 0x5F, 0x99, 0xED, 0x6B, 0x27, 0xEA}};

// {9D287023-FCEB-499F-83A2-5E6D27141AE2}
inline constexpr GUID GUID_CardStyle = {
    0x9D287023, 0xFCEB, 0x499F, {0x83, 0xA2, 0x5E, 0x6D, 0x27, 0x14, 0x1A, 0xE2}};

// Names that registration, the type library and clients share.
inline constexpr wchar_t library_name[] = L"Trevalo";
inline constexpr wchar_t class_name[] = L"clsCards";
inline constexpr wchar_t prog_id[] = L"Trevalo.clsCards";
inline constexpr wchar_t help_file_name[] = L"Trevalo.chm";

}  // namespace trevalo
