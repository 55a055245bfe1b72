// Module-level data once per apartment: each single-threaded apartment (one
// thread) has its own, and the threads of the multithreaded apartment share
// one.
#pragma once

#include <windows.h>
#include <unknwn.h>

#include <array>
#include <cstdint>

#include "server/runtime/com_ptr.h"
#include "server/runtime/library_description.h"
#include "server/runtime/lock.h"

namespace runtime {

class apartment_data {
public:
    // Slots for the library's module-level objects, empty at first.
    static constexpr int slot_count = 2;
    com_ptr<IUnknown>& slot(int index) { return slots_.at(index); }

    // The object in a slot, made from `description` if the slot is empty.
    // A creation that fails leaves the slot empty for the next attempt.
    // What every picture request asks is answered inline.
    IUnknown& obtain(int index, const class_description& description) {
        if (!shared_ && slots_[index]) return *slots_[index].get();
        return obtain_guarded(index, description);
    }

    // The calling apartment's data, made empty on its first use there.
    // Throws std::bad_alloc.
    static apartment_data& current() {
        if (auto* own = this_threads_data()) return *own;
        return current_from_platform();
    }

    explicit apartment_data(bool shared) : shared_(shared) {}

private:
    // A thread's own data exists only while its single-threaded apartment
    // does, so finding it answers the question without asking the platform.
    static apartment_data* this_threads_data();
    static apartment_data& current_from_platform();
    IUnknown& obtain_guarded(int index, const class_description& description);

    // Only the multithreaded apartment's data is reached from several
    // threads at once.
    const bool shared_;
    lock shared_guard_;
    std::array<com_ptr<IUnknown>, slot_count> slots_;
};

// Fills an empty slot with a new object of the class, whose one reference
// the slot then holds; a filled slot is an error, and so is a failed
// creation, which leaves the slot empty.
void create_into_empty_slot(com_ptr<IUnknown>& slot, const class_description& description);

namespace apartment_storage {
// The storage word that holds the thread-local slot's index, plus one.
extern std::uint32_t* slot_word;

// False when the process has no thread-local slot left.
bool attach_process(std::uint32_t* slot_word);
// The calling thread's single-threaded apartment data goes with its
// apartment, or with the thread where the apartment was never ended.
void detach_thread();
void detach_process(bool process_ending);
}  // namespace apartment_storage

inline apartment_data* apartment_data::this_threads_data() {
    return static_cast<apartment_data*>(TlsGetValue(*apartment_storage::slot_word - 1));
}

}  // namespace runtime
