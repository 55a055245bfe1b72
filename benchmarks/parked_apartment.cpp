/*
 * Passes steps from a calling thread to a thread that owns an apartment, one at a time. Both sides
 * share pending_, ending_ and failure_ under one mutex: run sets pending_ and waits until serve
 * has cleared it.
 */
#include "benchmarks/parked_apartment.h"

#include <objbase.h>

#include "benchmarks/trevalo_module.h"

namespace benchmark {

// thread_ is the last member declared, so the mutex and the flags exist before serve can touch
// them.
parked_apartment::parked_apartment() : thread_([this] { serve(); }) {}

parked_apartment::~parked_apartment() {
    {
        std::lock_guard lock(guard_);
        ending_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void parked_apartment::run(const std::function<void()>& step) {
    std::unique_lock lock(guard_);
    pending_ = &step;
    changed_.notify_all();
    changed_.wait(lock, [this] { return pending_ == nullptr; });
    // Emptying failure_ keeps an old exception from being thrown again by the next step.
    if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
}

void parked_apartment::serve() {
    const HRESULT initialized = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    std::unique_lock lock(guard_);
    for (;;) {
        changed_.wait(lock, [this] { return pending_ || ending_; });
        if (!pending_) break;
        try {
            require(initialized, "CoInitializeEx");
            (*pending_)();
        } catch (...) {
            failure_ = std::current_exception();
        }
        // Cleared only after failure_ is set, because this is what run waits for.
        pending_ = nullptr;
        changed_.notify_all();
    }
    lock.unlock();
    if (SUCCEEDED(initialized)) CoUninitialize();
}

void in_fresh_apartment(const std::function<void()>& body) {
    parked_apartment apartment;
    apartment.run(body);
}

}  // namespace benchmark
