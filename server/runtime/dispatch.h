// IDispatch answered from the type library: late binding needs no table of
// names or dispatch identifiers of its own, so it cannot drift from it.
#pragma once

#include <windows.h>
#include <oaidl.h>

#include <array>
#include <vector>

#include "server/runtime/com_ptr.h"

namespace runtime::dispatch {

// What Invoke needs of each method, read once from the type information:
// how many arguments a caller passes and the type each converts to.
class method_table {
public:
    static constexpr UINT max_inputs = 8;

    struct method {
        DISPID id;
        UINT inputs;
        // VT_EMPTY: passed on as it comes.
        std::array<VARTYPE, max_inputs> targets;
    };

    // Throws an automation error when the type information cannot be read.
    explicit method_table(ITypeInfo& info);

    const method* find(DISPID id) const;

private:
    std::vector<method> methods_;
};

// The type information of one interface and its method table.
struct interface_dispatch {
    com_ptr<ITypeInfo> info;
    method_table methods;
};

HRESULT get_type_info(ITypeInfo& info, UINT index, ITypeInfo** result) noexcept;

HRESULT get_ids_of_names(ITypeInfo& info, REFIID iid, LPOLESTR* names, UINT count,
                         DISPID* ids) noexcept;

// Arguments arrive in whatever form the client holds them: scripts pass
// variables by reference to a VARIANT and numbers as VT_I4 or VT_R8. Each
// argument is converted to the type its parameter declares, by value (no
// method writes its inputs back), before the type information calls the
// method; one that does not convert fails with the conversion's error.
HRESULT invoke(const interface_dispatch& dispatch, void* instance, DISPID member, REFIID iid,
               WORD flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception,
               UINT* argument_error) noexcept;

}  // namespace runtime::dispatch
