// Automation strings: an owner for BSTRs and constants laid out as BSTRs.
#pragma once

#include <windows.h>
#include <oleauto.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <utility>

namespace runtime {

class unique_bstr {
public:
    unique_bstr() = default;
    explicit unique_bstr(BSTR owned) : text_(owned) {}
    unique_bstr(const unique_bstr&) = delete;
    unique_bstr& operator=(const unique_bstr&) = delete;
    unique_bstr(unique_bstr&& other) noexcept : text_(other.detach()) {}
    unique_bstr& operator=(unique_bstr&& other) noexcept {
        if (this != &other) reset(other.detach());
        return *this;
    }
    ~unique_bstr() { reset(); }

    // An independent copy; the null string copies as the null string.
    // Throws std::bad_alloc.
    static unique_bstr copy(BSTR source);
    static unique_bstr copy(std::wstring_view source);

    BSTR get() const { return text_; }
    unsigned length() const { return SysStringLen(text_); }
    std::wstring_view view() const { return {text_ ? text_ : L"", length()}; }

    BSTR* put() {
        reset();
        return &text_;
    }
    BSTR detach() { return std::exchange(text_, nullptr); }
    void reset(BSTR replacement = nullptr) {
        if (auto old = std::exchange(text_, replacement)) SysFreeString(old);
    }

private:
    BSTR text_ = nullptr;
};

// The texts one after another, in one new string. Throws std::bad_alloc.
unique_bstr concat(std::initializer_list<std::wstring_view> parts);

// A string constant stored in the layout of an automation string (byte
// length, then the characters and a terminating null), so that it serves as
// the source of a copy without first being allocated. Never handed out.
template <std::size_t N>
struct constant_bstr {
    constexpr constant_bstr(const wchar_t (&source)[N]) : byte_length((N - 1) * sizeof(wchar_t)) {
        for (std::size_t i = 0; i < N; ++i) text[i] = source[i];
    }
    constexpr BSTR get() const { return const_cast<BSTR>(text); }

    std::uint32_t byte_length;
    wchar_t text[N];
};

}  // namespace runtime
