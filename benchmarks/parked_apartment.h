// A thread with a single-threaded apartment of its own. It runs steps on
// request and stays alive between them, so that what one step built can be
// counted while it lives; the library's store for the apartment goes only
// when the thread ends.
#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

namespace benchmark {

class parked_apartment {
public:
    parked_apartment();
    parked_apartment(const parked_apartment&) = delete;
    parked_apartment& operator=(const parked_apartment&) = delete;
    ~parked_apartment();

    // Runs `step` on the apartment's thread and waits for it; what it threw
    // is thrown here.
    void run(const std::function<void()>& step);

private:
    void serve();

    std::mutex guard_;
    std::condition_variable changed_;
    const std::function<void()>* pending_ = nullptr;
    bool ending_ = false;
    std::exception_ptr failure_;
    std::thread thread_;
};

// `body` in an apartment that ends with it.
void in_fresh_apartment(const std::function<void()>& body);

}  // namespace benchmark
