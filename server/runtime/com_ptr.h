// Owner of one counted interface reference.
#pragma once

#include <windows.h>
#include <unknwn.h>

#include <cstddef>
#include <utility>

namespace runtime {

template <class T>
class com_ptr {
public:
    com_ptr() = default;
    com_ptr(std::nullptr_t) {}
    com_ptr(const com_ptr& other) : pointer_(other.pointer_) { add_ref(); }
    com_ptr(com_ptr&& other) noexcept : pointer_(std::exchange(other.pointer_, nullptr)) {}
    ~com_ptr() { reset(); }

    com_ptr& operator=(com_ptr other) noexcept {
        std::swap(pointer_, other.pointer_);
        return *this;
    }

    // Takes over a reference the caller already owns.
    static com_ptr attach(T* pointer) {
        com_ptr result;
        result.pointer_ = pointer;
        return result;
    }
    // Takes a reference of its own.
    static com_ptr copy(T* pointer) {
        com_ptr result;
        result.pointer_ = pointer;
        result.add_ref();
        return result;
    }

    T* get() const { return pointer_; }
    T* operator->() const { return pointer_; }
    T& operator*() const { return *pointer_; }
    explicit operator bool() const { return pointer_ != nullptr; }

    // For out-parameters: whatever was held is released first.
    T** put() {
        reset();
        return &pointer_;
    }
    void** put_void() { return reinterpret_cast<void**>(put()); }

    T* detach() { return std::exchange(pointer_, nullptr); }
    void reset() {
        if (auto old = std::exchange(pointer_, nullptr)) old->Release();
    }

    // Null when the object does not have the interface.
    template <class U>
    com_ptr<U> try_query() const {
        com_ptr<U> result;
        if (pointer_) pointer_->QueryInterface(__uuidof(U), result.put_void());
        return result;
    }

private:
    void add_ref() {
        if (pointer_) pointer_->AddRef();
    }

    T* pointer_ = nullptr;
};

}  // namespace runtime
