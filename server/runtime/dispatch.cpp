/*
 * Answers late-bound calls from type information. A method_table is built once per interface by
 * reading each function's description; invoke then looks up the member there, checks the argument
 * count, converts the arguments into a local array and lets ITypeInfo::Invoke make the call.
 * Members the table does not hold go to ITypeInfo::Invoke with their arguments untouched.
 */
#include "server/runtime/dispatch.h"

#include <new>

#include "server/runtime/automation_error.h"
#include "server/runtime/variant.h"

namespace runtime::dispatch {

namespace {

// Releases the description at the end of each loop pass, including a `continue` or an exception. A
// null desc means GetFuncDesc gave nothing to release.
struct func_desc_owner {
    ITypeInfo& info;
    FUNCDESC* desc = nullptr;
    ~func_desc_owner() {
        if (desc) info.ReleaseFuncDesc(desc);
    }
};

// The type a by-reference parameter points to, as a VARIANT type to convert
// to; VT_EMPTY where the parameter takes anything as it comes.
VARTYPE target_type(ITypeInfo& info, const ELEMDESC& parameter) {
    const TYPEDESC* type = &parameter.tdesc;
    if (type->vt == VT_PTR) type = type->lptdesc;
    if (type->vt == VT_VARIANT) return VT_EMPTY;
    if (type->vt != VT_USERDEFINED) return type->vt;
    // A user-defined type is only a reference to another description, which has to be opened to
    // see its kind. Enumerations convert to VT_I4; other kinds pass as they come, and so does a
    // type that cannot be read, rather than failing the whole table.
    com_ptr<ITypeInfo> referenced;
    if (FAILED(info.GetRefTypeInfo(type->hreftype, referenced.put()))) return VT_EMPTY;
    TYPEATTR* attributes = nullptr;
    if (FAILED(referenced->GetTypeAttr(&attributes))) return VT_EMPTY;
    const bool is_enum = attributes->typekind == TKIND_ENUM;
    referenced->ReleaseTypeAttr(attributes);
    return is_enum ? VT_I4 : VT_EMPTY;
}

// Parameters a caller passes: all but the result. None is optional.
UINT input_count(const FUNCDESC& function) {
    UINT count = 0;
    for (SHORT i = 0; i < function.cParams; ++i)
        if (!(function.lprgelemdescParam[i].paramdesc.wParamFlags & PARAMFLAG_FRETVAL)) ++count;
    return count;
}

// The parameter that argument `position` (an index into rgvarg) fills.
int parameter_of(const DISPPARAMS& params, UINT position) {
    // Automation stores arguments last first, with the named ones at the front. Of three
    // positional arguments, rgvarg[0] fills parameter 3 - 1 - 0 = 2 and rgvarg[2] fills parameter
    // 0. A named argument carries its parameter's number itself, or a negative identifier such as
    // DISPID_PROPERTYPUT.
    if (position < params.cNamedArgs) return params.rgdispidNamedArgs[position];
    return static_cast<int>(params.cArgs - 1 - position);
}

}  // namespace

HRESULT get_type_info(ITypeInfo& info, UINT index, ITypeInfo** result) noexcept {
    if (!result) return E_POINTER;
    *result = nullptr;
    if (index != 0) return DISP_E_BADINDEX;
    info.AddRef();
    *result = &info;
    return S_OK;
}

HRESULT get_ids_of_names(ITypeInfo& info, REFIID iid, LPOLESTR* names, UINT count,
                         DISPID* ids) noexcept {
    if (iid != GUID_NULL) return DISP_E_UNKNOWNINTERFACE;
    if (count == 0) return S_OK;
    if (!names || !ids) return E_POINTER;
    for (UINT i = 0; i < count; ++i)
        if (!names[i]) return E_POINTER;
    return info.GetIDsOfNames(names, count, ids);
}

method_table::method_table(ITypeInfo& info) {
    TYPEATTR* attributes = nullptr;
    check(info.GetTypeAttr(&attributes), nullptr);
    const WORD count = attributes->cFuncs;
    info.ReleaseTypeAttr(attributes);
    for (UINT index = 0; index < count; ++index) {
        func_desc_owner function{info};
        check(info.GetFuncDesc(index, &function.desc), nullptr);
        // Property accessors stay out of the table, so invoke finds no entry for them and forwards
        // them unconverted.
        if (function.desc->invkind != INVOKE_FUNC) continue;
        method entry{function.desc->memid, input_count(*function.desc), {}};
        // Targets beyond max_inputs are not recorded; those left unset are zero, which is
        // VT_EMPTY.
        for (SHORT p = 0; p < function.desc->cParams && p < static_cast<SHORT>(max_inputs); ++p)
            entry.targets[p] = target_type(info, function.desc->lprgelemdescParam[p]);
        methods_.push_back(entry);
    }
}

const method_table::method* method_table::find(DISPID id) const {
    for (const auto& entry : methods_)
        if (entry.id == id) return &entry;
    return nullptr;
}

HRESULT invoke(const interface_dispatch& dispatch, void* instance, DISPID member, REFIID iid,
               WORD flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception,
               UINT* argument_error) noexcept {
    if (iid != GUID_NULL) return DISP_E_UNKNOWNINTERFACE;
    if (!params || (params->cArgs && !params->rgvarg) ||
        (params->cNamedArgs && !params->rgdispidNamedArgs) || params->cNamedArgs > params->cArgs)
        return E_INVALIDARG;
    ITypeInfo& info = *dispatch.info.get();
    const auto* method = dispatch.methods.find(member);
    if (!method || params->cArgs > method_table::max_inputs)
        return info.Invoke(instance, member, flags, params, result, exception, argument_error);
    if (params->cArgs != method->inputs) return DISP_E_BADPARAMCOUNT;

    VARIANT converted[method_table::max_inputs];
    // `converted` holds shallow copies and is never cleared, while `owners` frees what conversion
    // allocated. It must outlive the Invoke call below, because `converted` points into the same
    // strings and objects.
    unique_variant owners[method_table::max_inputs];
    for (UINT position = 0; position < params->cArgs; ++position) {
        VARIANT& argument = params->rgvarg[position];
        converted[position] = argument;
        const int parameter = parameter_of(*params, position);
        if (parameter < 0 || parameter >= static_cast<int>(method_table::max_inputs)) continue;
        const VARTYPE target = method->targets[parameter];
        if (target == VT_EMPTY || V_VT(&argument) == target) continue;
        // VariantCopyInd first follows a by-reference argument to its value, so the conversion
        // works on a plain copy and the caller's variable stays unchanged.
        unique_variant plain;
        HRESULT outcome = VariantCopyInd(plain.put(), &argument);
        if (SUCCEEDED(outcome))
            outcome = VariantChangeType(owners[position].put(), &plain.get(), 0, target);
        if (FAILED(outcome)) {
            // The index reported is the one into rgvarg, not the parameter number.
            if (argument_error) *argument_error = position;
            return outcome;
        }
        converted[position] = owners[position].get();
    }
    DISPPARAMS by_value = *params;
    by_value.rgvarg = converted;
    return info.Invoke(instance, member, flags, &by_value, result, exception, argument_error);
}

}  // namespace runtime::dispatch
