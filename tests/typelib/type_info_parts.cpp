/*
 * Wraps the raw ITypeLib and ITypeInfo calls so that tests receive owners, copied strings or text
 * instead of memory they must free. Each call's HRESULT goes through check before its outputs are
 * used. Attributes and descriptors come back in owners that release them through the interface
 * they came from, and type references are resolved through the ITypeInfo that issued them.
 */
#include "tests/typelib/type_info_parts.h"

#include <objbase.h>

#include <array>
#include <stdexcept>

namespace trevalo::typelib::testing {
namespace {

// Takes ownership of the BSTR and frees it, so the caller must not use it again. Null gives an
// empty optional, distinct from an empty string. SysStringLen keeps characters after an embedded
// null.
std::optional<std::wstring> take(BSTR text) {
    if (!text) return std::nullopt;
    std::wstring copy(text, SysStringLen(text));
    SysFreeString(text);
    return copy;
}

// ITypeLib and ITypeInfo document their parts alike.
template <typename Documented, typename Key>
documentation read_documentation(Documented* documented, Key key) {
    BSTR name = nullptr, doc_string = nullptr, help_file = nullptr;
    DWORD help_context = 0;
    check(documented->GetDocumentation(key, &name, &doc_string, &help_context, &help_file),
          "GetDocumentation");
    // The order follows the fields of documentation, and each string is taken once.
    return {take(name), take(doc_string), help_context, take(help_file)};
}

}  // namespace

type_attr get_type_attr(ITypeInfo* info) {
    TYPEATTR* attr = nullptr;
    check(info->GetTypeAttr(&attr), "GetTypeAttr");
    // The deleter keeps a plain pointer and adds no reference, so info must outlive the returned
    // owner. The three getters below have the same rule.
    return type_attr(attr, {info});
}

func_desc get_func_desc(ITypeInfo* info, UINT index) {
    FUNCDESC* desc = nullptr;
    check(info->GetFuncDesc(index, &desc), "GetFuncDesc");
    return func_desc(desc, {info});
}

var_desc get_var_desc(ITypeInfo* info, UINT index) {
    VARDESC* desc = nullptr;
    check(info->GetVarDesc(index, &desc), "GetVarDesc");
    return var_desc(desc, {info});
}

lib_attr get_lib_attr(ITypeLib* library) {
    TLIBATTR* attr = nullptr;
    check(library->GetLibAttr(&attr), "GetLibAttr");
    return lib_attr(attr, {library});
}

com_ptr<ITypeInfo> get_type_info(ITypeLib* library, UINT index) {
    com_ptr<ITypeInfo> info;
    check(library->GetTypeInfo(index, info.put()), "GetTypeInfo");
    return info;
}

com_ptr<ITypeInfo> get_ref_type_info(ITypeInfo* info, HREFTYPE reference) {
    com_ptr<ITypeInfo> referenced;
    check(info->GetRefTypeInfo(reference, referenced.put()), "GetRefTypeInfo");
    return referenced;
}

com_ptr<ITypeInfo> get_impl_type_info(ITypeInfo* info, UINT index) {
    HREFTYPE reference = 0;
    check(info->GetRefTypeOfImplType(index, &reference), "GetRefTypeOfImplType");
    // A reference has meaning only to the ITypeInfo that issued it, so the same info resolves it.
    return get_ref_type_info(info, reference);
}

documentation get_documentation(ITypeLib* library, INT index) {
    return read_documentation(library, index);
}

documentation get_documentation(ITypeInfo* info, MEMBERID member) {
    return read_documentation(info, member);
}

std::vector<std::wstring> get_names(ITypeInfo* info, MEMBERID member) {
    // Room for a member's name and seven parameters; GetNames fills no more than the size passed.
    std::array<BSTR, 8> names{};
    UINT count = 0;
    check(info->GetNames(member, names.data(), names.size(), &count), "GetNames");
    std::vector<std::wstring> copies;
    // A null name becomes an empty string, so later names keep their positions.
    for (UINT index = 0; index < count; ++index) copies.push_back(take(names[index]).value_or(L""));
    return copies;
}

std::wstring type_name(ITypeInfo* info) {
    return get_documentation(info, MEMBERID_NIL).name.value_or(L"");
}

// Recurses through pointers and puts the outermost first: VT_PTR to VT_PTR to a reference named
// Picture gives "PTR PTR USERDEFINED:Picture". A type without a case shows its number, so VT_BOOL
// gives "VT11".
std::wstring type_text(ITypeInfo* info, const TYPEDESC& type) {
    switch (type.vt) {
    case VT_PTR: return L"PTR " + type_text(info, *type.lptdesc);
    case VT_USERDEFINED:
        return L"USERDEFINED:" + type_name(get_ref_type_info(info, type.hreftype).get());
    case VT_I2: return L"I2";
    case VT_I4: return L"I4";
    case VT_INT: return L"INT";
    case VT_BSTR: return L"BSTR";
    case VT_HRESULT: return L"HRESULT";
    case VT_VOID: return L"VOID";
    default: return L"VT" + std::to_wstring(type.vt);
    }
}

com_ptr<ITypeInfo> pointed_user_type(ITypeInfo* info, const TYPEDESC& type) {
    // Walks the caller's descriptor without copying it, so its owner must stay alive during the
    // call. A type with no pointer level is accepted too.
    const TYPEDESC* level = &type;
    while (level->vt == VT_PTR) level = level->lptdesc;
    if (level->vt != VT_USERDEFINED) throw std::runtime_error("no user-defined type at the end");
    return get_ref_type_info(info, level->hreftype);
}

std::wstring guid_text(const GUID& guid) {
    // The braced form takes 38 characters and a terminator, so 40 is enough. Comparing GUIDs as
    // text makes a failed check print readable values.
    std::array<wchar_t, 40> text{};
    StringFromGUID2(guid, text.data(), text.size());
    return text.data();
}

}  // namespace trevalo::typelib::testing
