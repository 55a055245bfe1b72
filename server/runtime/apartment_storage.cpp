#include "server/runtime/apartment_storage.h"

#include <objbase.h>

#include <memory>

#include "server/runtime/automation_error.h"

namespace runtime {

namespace {

// The index of the thread-local slot lives in the storage word handed over at
// load, plus one, so that the zeroed word means "none yet".
std::uint32_t* tls_word = nullptr;

DWORD tls_index() { return *tls_word - 1; }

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

}  // namespace

apartment_data& apartment_data::current() {
    if (in_multithreaded_apartment()) {
        lock_holder hold(&multithreaded_guard);
        if (!multithreaded_data) multithreaded_data = new apartment_data(true);
        return *multithreaded_data;
    }
    auto* data = static_cast<apartment_data*>(TlsGetValue(tls_index()));
    if (!data) {
        std::unique_ptr<apartment_data> made(new apartment_data(false));
        if (!TlsSetValue(tls_index(), made.get())) throw std::bad_alloc();
        data = made.release();
    }
    return *data;
}

IUnknown& apartment_data::obtain(int index, const class_description& description) {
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

bool attach_process(std::uint32_t* slot_word) {
    tls_word = slot_word;
    const DWORD index = TlsAlloc();
    if (index == TLS_OUT_OF_INDEXES) return false;
    *tls_word = index + 1;
    return true;
}

void detach_thread() {
    if (!tls_word || *tls_word == 0) return;
    delete static_cast<apartment_data*>(TlsGetValue(tls_index()));
    TlsSetValue(tls_index(), nullptr);
}

void detach_process(bool process_ending) {
    if (!tls_word || *tls_word == 0) return;
    // At process end other threads are already gone and their objects with
    // them; only an unload while the process runs gives this thread's back.
    if (!process_ending) {
        detach_thread();
        lock_holder hold(&multithreaded_guard);
        delete std::exchange(multithreaded_data, nullptr);
    }
    TlsFree(tls_index());
    *tls_word = 0;
}

}  // namespace apartment_storage

}  // namespace runtime
