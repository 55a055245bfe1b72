// Random late-bound arguments of every VARIANT type: by value, by reference
// to storage of their own, arrays in real SAFEARRAYs, and real or null
// objects. The set owns what it points to (objects are borrowed, as a
// caller's [in] arguments are) and tells whether a call changed any of it.
#pragma once

#include <windows.h>
#include <oaidl.h>

#include <array>
#include <deque>
#include <random>
#include <string>
#include <vector>

namespace reliability {

class random_arguments {
public:
    // `objects` are what VT_DISPATCH and VT_UNKNOWN arguments may carry.
    // Plausible arguments are the numbers and texts scripts pass, which
    // mostly convert.
    random_arguments(std::mt19937& random, int count, const std::array<IDispatch*, 2>& objects,
                     bool plausible = false);
    random_arguments(const random_arguments&) = delete;
    random_arguments& operator=(const random_arguments&) = delete;
    ~random_arguments();

    VARIANT* data() { return arguments_.empty() ? nullptr : arguments_.data(); }
    UINT count() const { return static_cast<UINT>(arguments_.size()); }

    // True while the arguments and everything they refer to are as made.
    bool unchanged() const;

    // The arguments' types, in rgvarg order, for a failure's message.
    std::string types() const;

private:
    void make(VARIANT& argument);
    void make_plausible(VARIANT& argument);
    void fill(VARIANT& target, VARTYPE type);
    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }

    std::mt19937& random_;
    std::array<IDispatch*, 2> objects_;
    std::vector<VARIANT> arguments_;
    // By-reference targets, each laid out as a VARIANT's value or a whole
    // VARIANT; a deque, so that they stay where the arguments point.
    std::deque<VARIANT> storage_;
    std::vector<VARIANT> arguments_made_;
    std::deque<VARIANT> storage_made_;
    std::vector<BSTR> strings_;
    std::vector<SAFEARRAY*> arrays_;
};

}  // namespace reliability
