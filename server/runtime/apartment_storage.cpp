#include "server/runtime/apartment_storage.h"

#include <objbase.h>

#include <memory>

#include "server/runtime/automation_error.h"
#include "server/runtime/counted_object.h"

namespace runtime {

namespace {

DWORD tls_index() { return *apartment_storage::slot_word - 1; }

// The threads of the multithreaded apartment share one data, made on first
// use and given back on unload, never by a static destructor.
lock multithreaded_guard;
apartment_data* multithreaded_data = nullptr;

bool in_multithreaded_apartment() {
    APTTYPE type;
    APTTYPEQUALIFIER qualifier;
    if (FAILED(CoGetApartmentType(&type, &qualifier))) return false;
    return type == APTTYPE_MTA ||
           (type == APTTYPE_NA && qualifier == APTTYPEQUALIFIER_NA_ON_MTA) ||
           qualifier == APTTYPEQUALIFIER_IMPLICIT_MTA;
}

// Ends a single-threaded apartment's data with the apartment: its last
// CoUninitialize on the thread releases the data, and a later apartment on
// the same thread starts empty. While registered it holds the module, since
// the platform calls it.
class apartment_end_watch final : public counted_object_with<IInitializeSpy> {
public:
    HRESULT STDMETHODCALLTYPE PreInitialize(DWORD, DWORD) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE PostInitialize(HRESULT outcome, DWORD, DWORD) override { return outcome; }
    // Before the apartment's last CoUninitialize, not after: the platform
    // asks every DLL of the apartment whether it may go as the apartment
    // ends, and a store still held then would keep this DLL loaded for good.
    HRESULT STDMETHODCALLTYPE PreUninitialize(DWORD current) override {
        if (current == 1) apartment_storage::detach_thread();
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE PostUninitialize(DWORD) override { return S_OK; }

    ULARGE_INTEGER cookie{};
};

// One thread's apartment data and the watch that ends it.
struct thread_apartment : apartment_data {
    thread_apartment() : apartment_data(false) {}
    com_ptr<apartment_end_watch> watch;
};

}  // namespace

apartment_data& apartment_data::current_from_platform() {
    if (in_multithreaded_apartment()) {
        lock_holder hold(&multithreaded_guard);
        if (!multithreaded_data) multithreaded_data = new apartment_data(true);
        return *multithreaded_data;
    }
    auto made = std::make_unique<thread_apartment>();
    made->watch = make_counted<apartment_end_watch>();
    if (FAILED(CoRegisterInitializeSpy(made->watch.get(), &made->watch->cookie)))
        made->watch.reset();
    if (!TlsSetValue(tls_index(), static_cast<apartment_data*>(made.get()))) throw std::bad_alloc();
    return *made.release();
}

IUnknown& apartment_data::obtain_guarded(int index, const class_description& description) {
    lock_holder hold(shared_ ? &shared_guard_ : nullptr);
    auto& object = slot(index);
    if (!object) create_into_empty_slot(object, description);
    return *object.get();
}

void create_into_empty_slot(com_ptr<IUnknown>& slot, const class_description& description) {
    if (slot) raise(E_UNEXPECTED);
    slot = description.create();
}

namespace apartment_storage {

// Zero in the word means no slot yet.
std::uint32_t* slot_word = nullptr;

bool attach_process(std::uint32_t* word) {
    slot_word = word;
    const DWORD index = TlsAlloc();
    if (index == TLS_OUT_OF_INDEXES) return false;
    *slot_word = index + 1;
    return true;
}

void detach_thread() {
    if (!slot_word || *slot_word == 0) return;
    std::unique_ptr<thread_apartment> ended(
        static_cast<thread_apartment*>(static_cast<apartment_data*>(TlsGetValue(tls_index()))));
    TlsSetValue(tls_index(), nullptr);
    if (!ended || !ended->watch) return;
    // The platform's own reference keeps the watch alive through its call.
    const ULARGE_INTEGER cookie = ended->watch->cookie;
    ended.reset();
    CoRevokeInitializeSpy(cookie);
}

void detach_process(bool process_ending) {
    if (!slot_word || *slot_word == 0) return;
    // At process end other threads are already gone and their objects with
    // them; only an unload while the process runs gives this thread's back.
    if (!process_ending) {
        detach_thread();
        lock_holder hold(&multithreaded_guard);
        delete std::exchange(multithreaded_data, nullptr);
    }
    TlsFree(tls_index());
    *slot_word = 0;
}

}  // namespace apartment_storage

}  // namespace runtime
