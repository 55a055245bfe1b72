// A plain lock over the platform's slim reader/writer lock: no exception
// paths and no threading library of its own, unlike std::mutex here.
#pragma once

#include <windows.h>

namespace runtime {

class lock {
public:
    lock() = default;
    lock(const lock&) = delete;
    lock& operator=(const lock&) = delete;

    void acquire() { AcquireSRWLockExclusive(&lock_); }
    void release() { ReleaseSRWLockExclusive(&lock_); }

private:
    SRWLOCK lock_ = SRWLOCK_INIT;
};

// Holds a lock for its scope; a null lock holds nothing.
class lock_holder {
public:
    explicit lock_holder(lock* held) : held_(held) {
        if (held_) held_->acquire();
    }
    lock_holder(const lock_holder&) = delete;
    lock_holder& operator=(const lock_holder&) = delete;
    ~lock_holder() {
        if (held_) held_->release();
    }

private:
    lock* held_;
};

}  // namespace runtime
