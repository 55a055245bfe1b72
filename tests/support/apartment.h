// A fixture's apartment: CoInitializeEx on construction, CoUninitialize on
// destruction.
#pragma once

#include <objbase.h>

#include <gtest/gtest.h>

namespace testing_support {

class apartment {
public:
    explicit apartment(DWORD model = COINIT_APARTMENTTHREADED) {
        EXPECT_HRESULT_SUCCEEDED(CoInitializeEx(nullptr, model));
    }
    apartment(const apartment&) = delete;
    apartment& operator=(const apartment&) = delete;
    ~apartment() { CoUninitialize(); }
};

}  // namespace testing_support
