// IDispatch answered from the type library: late binding needs no table of
// names or dispatch identifiers of its own, so it cannot drift from it.
#pragma once

#include <windows.h>
#include <oaidl.h>

namespace runtime::dispatch {

HRESULT get_type_info(ITypeInfo& info, UINT index, ITypeInfo** result) noexcept;

HRESULT get_ids_of_names(ITypeInfo& info, REFIID iid, LPOLESTR* names, UINT count,
                         DISPID* ids) noexcept;

// Arguments arrive in whatever form the client holds them: scripts pass
// variables by reference to a VARIANT and numbers as VT_I4 or VT_R8. Each
// argument is converted to the type its parameter declares, by value (no
// method writes its inputs back), before the type information calls the
// method; one that does not convert fails with the conversion's error.
HRESULT invoke(ITypeInfo& info, void* instance, DISPID member, REFIID iid, WORD flags,
               DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception,
               UINT* argument_error) noexcept;

}  // namespace runtime::dispatch
