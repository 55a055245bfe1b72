// Base of the runtime's and the library's internal objects: a reference
// count and IUnknown, and a hold on the module so that DllCanUnloadNow says
// no while one of them lives.
#pragma once

#include <windows.h>
#include <unknwn.h>

#include <atomic>
#include <new>
#include <utility>

#include "server/runtime/com_ptr.h"
#include "server/runtime/module.h"

namespace runtime {

class counted_object : public IUnknown {
public:
    counted_object(const counted_object&) = delete;
    counted_object& operator=(const counted_object&) = delete;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** result) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;

protected:
    counted_object() = default;
    virtual ~counted_object() = default;

private:
    std::atomic<ULONG> references_{1};
    module_hold hold_;
};

// A counted object that also answers one interface of its own.
template <class Interface>
class counted_object_with : public counted_object, public Interface {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** result) override {
        if (!result) return E_POINTER;
        if (iid == __uuidof(Interface)) {
            *result = static_cast<Interface*>(this);
            AddRef();
            return S_OK;
        }
        return counted_object::QueryInterface(iid, result);
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return counted_object::AddRef(); }
    ULONG STDMETHODCALLTYPE Release() override { return counted_object::Release(); }
};

// Creates an object holding its first reference. Throws std::bad_alloc.
template <class T, class... Args>
com_ptr<T> make_counted(Args&&... args) {
    return com_ptr<T>::attach(new T(std::forward<Args>(args)...));
}

}  // namespace runtime
