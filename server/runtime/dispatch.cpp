#include "server/runtime/dispatch.h"

#include <memory>
#include <new>
#include <vector>

#include "server/runtime/com_ptr.h"
#include "server/runtime/variant.h"

namespace runtime::dispatch {

namespace {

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
    com_ptr<ITypeInfo> referenced;
    if (FAILED(info.GetRefTypeInfo(type->hreftype, referenced.put()))) return VT_EMPTY;
    TYPEATTR* attributes = nullptr;
    if (FAILED(referenced->GetTypeAttr(&attributes))) return VT_EMPTY;
    const bool is_enum = attributes->typekind == TKIND_ENUM;
    referenced->ReleaseTypeAttr(attributes);
    return is_enum ? VT_I4 : VT_EMPTY;
}

// The description of method `member`; null when it is none of the methods.
FUNCDESC* find_method(ITypeInfo& info, DISPID member) {
    TYPEATTR* attributes = nullptr;
    if (FAILED(info.GetTypeAttr(&attributes))) return nullptr;
    const WORD count = attributes->cFuncs;
    info.ReleaseTypeAttr(attributes);
    for (UINT index = 0; index < count; ++index) {
        FUNCDESC* desc = nullptr;
        if (FAILED(info.GetFuncDesc(index, &desc))) continue;
        if (desc->memid == member && desc->invkind == INVOKE_FUNC) return desc;
        info.ReleaseFuncDesc(desc);
    }
    return nullptr;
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

HRESULT invoke(ITypeInfo& info, void* instance, DISPID member, REFIID iid, WORD flags,
               DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception,
               UINT* argument_error) noexcept {
    if (iid != GUID_NULL) return DISP_E_UNKNOWNINTERFACE;
    if (!params || (params->cArgs && !params->rgvarg) ||
        (params->cNamedArgs && !params->rgdispidNamedArgs) || params->cNamedArgs > params->cArgs)
        return E_INVALIDARG;
    try {
        func_desc_owner function{info, find_method(info, member)};
        if (!function.desc)
            return info.Invoke(instance, member, flags, params, result, exception, argument_error);
        if (params->cArgs != input_count(*function.desc)) return DISP_E_BADPARAMCOUNT;

        std::vector<VARIANT> converted(params->cArgs);
        std::vector<std::unique_ptr<unique_variant>> owners;
        for (UINT position = 0; position < params->cArgs; ++position) {
            VARIANT& argument = params->rgvarg[position];
            const int parameter = parameter_of(*params, position);
            converted[position] = argument;
            if (parameter < 0 || parameter >= function.desc->cParams) continue;
            const ELEMDESC& declared = function.desc->lprgelemdescParam[parameter];
            if (declared.paramdesc.wParamFlags & PARAMFLAG_FRETVAL) continue;
            const VARTYPE target = target_type(info, declared);
            if (target == VT_EMPTY) continue;
            auto& owner = owners.emplace_back(std::make_unique<unique_variant>());
            unique_variant plain;
            HRESULT outcome = VariantCopyInd(plain.put(), &argument);
            if (SUCCEEDED(outcome)) outcome = VariantChangeType(owner->put(), &plain.get(), 0, target);
            if (FAILED(outcome)) {
                if (argument_error) *argument_error = position;
                return outcome;
            }
            converted[position] = owner->get();
        }
        DISPPARAMS by_value = *params;
        by_value.rgvarg = converted.data();
        return info.Invoke(instance, member, flags, &by_value, result, exception, argument_error);
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
}

}  // namespace runtime::dispatch
