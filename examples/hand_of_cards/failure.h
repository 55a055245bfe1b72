// Failed COM and GDI calls become exceptions, so that the drawing code reads
// as a straight line and main reports every failure in one place.
#pragma once

#include <windows.h>

#include <stdexcept>
#include <string_view>

namespace hand_of_cards {

class failure : public std::runtime_error {
public:
    failure(std::string_view action, HRESULT code, std::string_view details = {});
    HRESULT code() const { return code_; }

private:
    HRESULT code_;
};

// Throws a failure for a failed HRESULT, with the description the object
// left in its error information.
void check(HRESULT result, std::string_view action);

}  // namespace hand_of_cards
