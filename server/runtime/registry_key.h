// Owner of an open registry key.
#pragma once

#include <windows.h>

#include <utility>

namespace runtime {

// Closes the key it holds on destruction. Moving leaves the source null, so its destructor closes
// nothing and the key is closed once. Assignment is deleted; an owner is filled by moving another
// in at construction.
class unique_hkey {
public:
    unique_hkey() = default;
    unique_hkey(const unique_hkey&) = delete;
    unique_hkey& operator=(const unique_hkey&) = delete;
    unique_hkey(unique_hkey&& other) noexcept : key_(std::exchange(other.key_, nullptr)) {}
    ~unique_hkey() {
        if (key_) RegCloseKey(key_);
    }

    HKEY get() const { return key_; }
    HKEY* put() {
        this->~unique_hkey();
        key_ = nullptr;
        return &key_;
    }

private:
    HKEY key_ = nullptr;
};

}  // namespace runtime
