// One clsCards object, created through the registry as any client creates
// it, with its pictures and names behind calls that throw on failure.
#pragma once

#include <ocidl.h>

#include <string>
#include <string_view>

#include "cards/card_interface.h"
#include "server/runtime/com_ptr.h"

namespace hand_of_cards {

using picture = runtime::com_ptr<IPictureDisp>;

class card_deck {
public:
    // Needs an apartment on this thread and Trevalo.dll registered.
    card_deck();

    picture face(short card) const;
    // Backs, top strips and side strips are those of the chosen design.
    void choose_back(trevalo::CardStyle design);
    picture back() const;
    picture top_strip() const;
    picture side_strip() const;
    // "ACE of SPADES", "10 of HEARTS".
    std::wstring name(short card) const;

private:
    using design_getter = HRESULT (STDMETHODCALLTYPE trevalo::_clsCards::*)(IPictureDisp**);
    picture design_picture(design_getter getter, std::string_view name) const;

    runtime::com_ptr<trevalo::_clsCards> cards_;
};

}  // namespace hand_of_cards
