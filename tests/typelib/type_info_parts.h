// Owners for what ITypeLib and ITypeInfo hand out, so that a failed check
// in the middle of a test releases everything it was looking at.
#pragma once

#include <oaidl.h>
#include <oleauto.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "server/runtime/com_ptr.h"
#include "server/typelib/hresult_check.h"

namespace trevalo::typelib::testing {

using ::runtime::com_ptr;

struct type_attr_release {
    ITypeInfo* info;
    void operator()(TYPEATTR* attr) const { info->ReleaseTypeAttr(attr); }
};
struct func_desc_release {
    ITypeInfo* info;
    void operator()(FUNCDESC* desc) const { info->ReleaseFuncDesc(desc); }
};
struct var_desc_release {
    ITypeInfo* info;
    void operator()(VARDESC* desc) const { info->ReleaseVarDesc(desc); }
};
struct lib_attr_release {
    ITypeLib* library;
    void operator()(TLIBATTR* attr) const { library->ReleaseTLibAttr(attr); }
};

using type_attr = std::unique_ptr<TYPEATTR, type_attr_release>;
using func_desc = std::unique_ptr<FUNCDESC, func_desc_release>;
using var_desc = std::unique_ptr<VARDESC, var_desc_release>;
using lib_attr = std::unique_ptr<TLIBATTR, lib_attr_release>;

type_attr get_type_attr(ITypeInfo* info);
func_desc get_func_desc(ITypeInfo* info, UINT index);
var_desc get_var_desc(ITypeInfo* info, UINT index);
lib_attr get_lib_attr(ITypeLib* library);

com_ptr<ITypeInfo> get_type_info(ITypeLib* library, UINT index);
com_ptr<ITypeInfo> get_ref_type_info(ITypeInfo* info, HREFTYPE reference);
// The type that implemented-type index refers to; -1 asks a dual
// interface's dispatch description for its vtable view.
com_ptr<ITypeInfo> get_impl_type_info(ITypeInfo* info, UINT index);

// What GetDocumentation gives, its strings copied; a null string stays empty.
struct documentation {
    std::optional<std::wstring> name;
    std::optional<std::wstring> doc_string;
    DWORD help_context = ~DWORD{0};
    std::optional<std::wstring> help_file;
};

documentation get_documentation(ITypeLib* library, INT index);
documentation get_documentation(ITypeInfo* info, MEMBERID member);

// Every name GetNames gives for a member: the member's own, then its
// named parameters.
std::vector<std::wstring> get_names(ITypeInfo* info, MEMBERID member);

std::wstring type_name(ITypeInfo* info);

// A parameter or return type as text, pointers first: "PTR PTR
// USERDEFINED:Picture", so that a golden table reads like the declaration.
std::wstring type_text(ITypeInfo* info, const TYPEDESC& type);

// The referenced type at the end of a chain of pointers.
com_ptr<ITypeInfo> pointed_user_type(ITypeInfo* info, const TYPEDESC& type);

std::wstring guid_text(const GUID& guid);

}  // namespace trevalo::typelib::testing
