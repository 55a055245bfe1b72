/*
 * Wraps one registered card object so that its pictures and names come back as values and failures
 * as exceptions. The constructor finds the class by its programmatic identifier and creates the
 * object in this process. The pictures of the back go through one shared helper and follow the
 * design chosen last, which the COM object keeps.
 */
#include "card_deck.h"

#include <objbase.h>

#include <string_view>

#include "failure.h"
#include "server/identifiers.h"
#include "server/runtime/strings.h"

namespace hand_of_cards {

namespace {

// The programmatic identifier rather than the class identifier: a missing
// registration then shows up as one clear failure of its own.
CLSID registered_class() {
    CLSID clsid;
    const HRESULT found = CLSIDFromProgID(trevalo::prog_id, &clsid);
    // Either code can mean a missing registration: the identifier is unknown, or it is there
    // without a class behind it. Other failures go to check below.
    if (found == CO_E_CLASSSTRING || found == REGDB_E_CLASSNOTREG)
        throw failure("looking up Trevalo.clsCards", found,
                      "the class is not registered; run regsvr32 Trevalo.dll first");
    check(found, "looking up Trevalo.clsCards");
    return clsid;
}

}  // namespace

card_deck::card_deck() {
    check(CoCreateInstance(registered_class(), nullptr, CLSCTX_INPROC_SERVER, trevalo::IID__clsCards,
                           cards_.put_void()),
          "creating Trevalo.clsCards");
}

picture card_deck::face(short card) const {
    picture result;
    // The interface takes the index by address, so it gets that of this call's own copy.
    check(cards_->SetCardImage(&card, result.put()), "SetCardImage");
    return result;
}

void card_deck::choose_back(trevalo::CardStyle design) {
    check(cards_->SetCardStyle(&design), "SetCardStyle");
}

picture card_deck::back() const { return design_picture(&trevalo::_clsCards::SetCardBack, "SetCardBack"); }

picture card_deck::top_strip() const { return design_picture(&trevalo::_clsCards::SetCardTop, "SetCardTop"); }

picture card_deck::side_strip() const { return design_picture(&trevalo::_clsCards::SetCardSide, "SetCardSide"); }

// The getter is a pointer to a virtual member, so the call still goes through the object's
// interface table. The three getters share one signature, which is why a single helper serves
// them.
picture card_deck::design_picture(design_getter getter, std::string_view name) const {
    picture result;
    check((cards_.get()->*getter)(result.put()), name);
    return result;
}

// Card 48 has suit 48 / 13 = 3, HEARTS, and rank 48 % 13 = 9, which comes back as " 10"; the
// result is "10 of HEARTS".
std::wstring card_deck::name(short card) const {
    runtime::unique_bstr suit;
    runtime::unique_bstr value;
    check(cards_->GetCardSuit(&card, suit.put()), "GetCardSuit");
    check(cards_->GetCardValue(&card, value.put()), "GetCardValue");
    // Number ranks come with a leading blank, the way Basic prints numbers.
    std::wstring_view rank = value.view();
    // Only the view is shortened. It points into `value`, which must live until the text is put
    // together.
    if (rank.starts_with(L' ')) rank.remove_prefix(1);
    return std::wstring(rank) + L" of " + std::wstring(suit.view());
}

}  // namespace hand_of_cards
