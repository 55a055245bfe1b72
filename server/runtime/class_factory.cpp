/*
 * Serves COM class objects for the library's classes. class_object matches the class identifier
 * against the registration records, follows the record's object_number into the class list and
 * wraps that entry in a counted factory. The factory's CreateInstance then runs the entry's create
 * function and asks the new object for the wanted interface. Factories, like server locks, count
 * in the module's use, which can_unload reports.
 */
#include <new>

#include "server/runtime/automation_error.h"
#include "server/runtime/counted_object.h"
#include "server/runtime/server_entries.h"

namespace runtime {

namespace {

class class_factory final : public counted_object_with<IClassFactory> {
public:
    explicit class_factory(const class_description& description) : description_(description) {}

    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** result) override {
        if (!result) return E_POINTER;
        *result = nullptr;
        if (outer) return CLASS_E_NOAGGREGATION;
        try {
            const com_ptr<IUnknown> object = description_.create();
            // QueryInterface takes the caller's reference; `object` drops the creation reference
            // on return, so an object lacking the interface is destroyed here.
            return object->QueryInterface(iid, result);
        } catch (const std::bad_alloc&) {
            return E_OUTOFMEMORY;
        } catch (const automation_error& error) {
            return error.number();
        } catch (...) {
            return E_UNEXPECTED;
        }
    }

    HRESULT STDMETHODCALLTYPE LockServer(BOOL lock) override {
        if (lock)
            lock_module();
        else
            unlock_module();
        return S_OK;
    }

private:
    const class_description& description_;
};

}  // namespace

HRESULT can_unload(const library_description&) { return module_in_use() ? S_FALSE : S_OK; }

HRESULT class_object(storage_words, const library_description& library, REFCLSID class_id,
                     REFIID interface_id, void** result) {
    if (!result) return E_POINTER;
    *result = nullptr;
    for (const auto& record : library.registration.objects) {
        if (*record.class_id != class_id) continue;
        const auto& description = library.classes[record.object_number];
        // A private class gets the same answer as an unknown identifier.
        if (!description.creatable) break;
        try {
            const auto factory = make_counted<class_factory>(description);
            return factory->QueryInterface(interface_id, result);
        } catch (const std::bad_alloc&) {
            return E_OUTOFMEMORY;
        }
    }
    return CLASS_E_CLASSNOTAVAILABLE;
}

}  // namespace runtime
