/*
 * Counts references atomically from the initial 1 and answers IUnknown alone, the fallback for
 * derived QueryInterface.
 */
#include "server/runtime/counted_object.h"

namespace runtime {

HRESULT STDMETHODCALLTYPE counted_object::QueryInterface(REFIID iid, void** result) {
    if (!result) return E_POINTER;
    if (iid != __uuidof(IUnknown)) {
        *result = nullptr;
        return E_NOINTERFACE;
    }
    *result = static_cast<IUnknown*>(this);
    AddRef();
    return S_OK;
}

ULONG STDMETHODCALLTYPE counted_object::AddRef() { return ++references_; }

ULONG STDMETHODCALLTYPE counted_object::Release() {
    // Kept in a local, since the object may be gone before the return.
    const ULONG remaining = --references_;
    if (remaining == 0) delete this;
    return remaining;
}

}  // namespace runtime
