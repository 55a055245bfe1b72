// The shell every automation object of the library runs in: IUnknown with its
// reference count, IDispatch from the type library, and ISupportErrorInfo, which
// automation clients ask before they read error information.
#pragma once

#include <windows.h>
#include <oaidl.h>

#include "server/runtime/com_ptr.h"
#include "server/runtime/dispatch.h"
#include "server/runtime/module.h"
#include "server/runtime/type_library.h"

namespace runtime {

// `Interface` is the object's dual interface, described in the type library
// under `interface_id`.
template <class Interface, const GUID& interface_id>
class object_shell : public Interface, public ISupportErrorInfo {
public:
    object_shell(const object_shell&) = delete;
    object_shell& operator=(const object_shell&) = delete;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** result) override {
        if (!result) return E_POINTER;
        if (iid == __uuidof(IUnknown) || iid == __uuidof(IDispatch) || iid == interface_id) {
            *result = static_cast<Interface*>(this);
        } else if (iid == __uuidof(ISupportErrorInfo)) {
            *result = static_cast<ISupportErrorInfo*>(this);
        } else {
            *result = nullptr;
            return E_NOINTERFACE;
        }
        AddRef();
        return S_OK;
    }
    // Inline wherever the object itself calls them, as the method frame does
    // on every call.
    [[gnu::always_inline]] ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    [[gnu::always_inline]] ULONG STDMETHODCALLTYPE Release() override {
        if (--references_ == 0) {
            destroy();
            return 0;
        }
        return references_;
    }

    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        if (!count) return E_POINTER;
        *count = 1;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID, ITypeInfo** result) override {
        const auto* described = description();
        if (!described) return result ? (*result = nullptr, TYPE_E_CANTLOADLIBRARY) : E_POINTER;
        return dispatch::get_type_info(*described->info.get(), index, result);
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID,
                                            DISPID* ids) override {
        const auto* described = description();
        if (!described) return TYPE_E_CANTLOADLIBRARY;
        return dispatch::get_ids_of_names(*described->info.get(), iid, names, count, ids);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID iid, LCID, WORD flags,
                                     DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception,
                                     UINT* argument_error) override {
        const auto* described = description();
        if (!described) return TYPE_E_CANTLOADLIBRARY;
        return dispatch::invoke(*described, static_cast<Interface*>(this), member, iid, flags,
                                params, result, exception, argument_error);
    }

    HRESULT STDMETHODCALLTYPE InterfaceSupportsErrorInfo(REFIID iid) override {
        return iid == interface_id ? S_OK : S_FALSE;
    }

protected:
    object_shell() = default;
    virtual ~object_shell() = default;

private:
    // Kept out of line, so that the counting itself folds into callers.
    [[gnu::noinline, gnu::cold]] void destroy() { delete this; }

    // Fetched on first late-bound use, so early-bound clients never load the
    // type library; the description itself is kept for all objects.
    const dispatch::interface_dispatch* description() noexcept {
        if (!description_) {
            try {
                description_ = &type_library::dispatch_of(interface_id);
            } catch (...) {
                return nullptr;
            }
        }
        return description_;
    }

    // The objects are apartment-threaded: only their apartment's thread calls
    // them, so the count needs no atomic operation, which would be most of
    // the cost of a quick call.
    ULONG references_ = 1;
    const dispatch::interface_dispatch* description_ = nullptr;
    module_hold hold_;
};

}  // namespace runtime
