// The shell every automation object of the library runs in: IUnknown with its
// reference count, IDispatch from the type library, and ISupportErrorInfo, which
// automation clients ask before they read error information.
#pragma once

#include <windows.h>
#include <oaidl.h>

#include <atomic>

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
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    ULONG STDMETHODCALLTYPE Release() override {
        const ULONG remaining = --references_;
        if (remaining == 0) delete this;
        return remaining;
    }

    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        if (!count) return E_POINTER;
        *count = 1;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID, ITypeInfo** result) override {
        ITypeInfo* info = type_info();
        if (!info) return result ? (*result = nullptr, TYPE_E_CANTLOADLIBRARY) : E_POINTER;
        return dispatch::get_type_info(*info, index, result);
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID,
                                            DISPID* ids) override {
        ITypeInfo* info = type_info();
        if (!info) return TYPE_E_CANTLOADLIBRARY;
        return dispatch::get_ids_of_names(*info, iid, names, count, ids);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID iid, LCID, WORD flags,
                                     DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception,
                                     UINT* argument_error) override {
        ITypeInfo* info = type_info();
        if (!info) return TYPE_E_CANTLOADLIBRARY;
        return dispatch::invoke(*info, static_cast<Interface*>(this), member, iid, flags, params,
                                result, exception, argument_error);
    }

    HRESULT STDMETHODCALLTYPE InterfaceSupportsErrorInfo(REFIID iid) override {
        return iid == interface_id ? S_OK : S_FALSE;
    }

protected:
    object_shell() = default;
    virtual ~object_shell() = default;

private:
    // Fetched on first late-bound use, so early-bound clients never load the
    // type library.
    ITypeInfo* type_info() noexcept {
        if (!type_info_) {
            try {
                type_info_ = type_library::type_info_of(interface_id);
            } catch (...) {
                return nullptr;
            }
        }
        return type_info_.get();
    }

    std::atomic<ULONG> references_{1};
    com_ptr<ITypeInfo> type_info_;
    module_hold hold_;
};

}  // namespace runtime
