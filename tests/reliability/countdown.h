// A one-shot countdown that threads wait on, in the place of std::latch:
// GCC 12's std::latch can miss its wake-up where the platform has no futex
// (libstdc++ bug 106183), and a test thread then waits for ever.
#pragma once

#include <windows.h>

namespace reliability {

class countdown {
public:
    explicit countdown(LONG count)
        : remaining_(count), reached_(CreateEventW(nullptr, TRUE, count <= 0, nullptr)) {}
    countdown(const countdown&) = delete;
    countdown& operator=(const countdown&) = delete;
    ~countdown() { CloseHandle(reached_); }

    void count_down() {
        if (InterlockedDecrement(&remaining_) == 0) SetEvent(reached_);
    }
    void wait() const { WaitForSingleObject(reached_, INFINITE); }
    void arrive_and_wait() {
        count_down();
        wait();
    }

private:
    LONG remaining_;
    const HANDLE reached_;
};

}  // namespace reliability
