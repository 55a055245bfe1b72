// Owner of one VARIANT: cleared when it goes.
#pragma once

#include <windows.h>
#include <oleauto.h>

namespace runtime {

class unique_variant {
public:
    unique_variant() { VariantInit(&value_); }
    unique_variant(const unique_variant&) = delete;
    unique_variant& operator=(const unique_variant&) = delete;
    ~unique_variant() { clear(); }

    VARIANT& get() { return value_; }
    const VARIANT& get() const { return value_; }
    // For out-parameters: whatever was held is cleared first.
    VARIANT* put() {
        clear();
        return &value_;
    }
    void clear() { VariantClear(&value_); }

    // The form in which automation passes an omitted optional argument.
    static void make_missing(VARIANT& v) {
        VariantInit(&v);
        V_VT(&v) = VT_ERROR;
        V_ERROR(&v) = DISP_E_PARAMNOTFOUND;
    }
    static bool is_missing(const VARIANT& v) {
        return V_VT(&v) == VT_ERROR && V_ERROR(&v) == DISP_E_PARAMNOTFOUND;
    }

private:
    VARIANT value_;
};

}  // namespace runtime
