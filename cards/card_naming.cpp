#include "cards/card_naming.h"

#include <windows.h>
#include <oleauto.h>

#include "server/runtime/number_text.h"
#include "server/runtime/variant.h"

namespace trevalo::card_naming {

namespace {

constexpr runtime::constant_bstr spades(L"SPADES");
constexpr runtime::constant_bstr clubs(L"CLUBS");
constexpr runtime::constant_bstr diamonds(L"DIAMONDS");
constexpr runtime::constant_bstr hearts(L"HEARTS");
constexpr runtime::constant_bstr ace(L"ACE");
constexpr runtime::constant_bstr jack(L"JACK");
constexpr runtime::constant_bstr queen(L"QUEEN");
constexpr runtime::constant_bstr king(L"KING");

constexpr BSTR suit_names[] = {spades.get(), clubs.get(), diamonds.get(), hearts.get()};

}  // namespace

// Each name is allocated once, as the caller's own string: a second copy
// would double the cost of the call and change nothing the caller sees.
runtime::unique_bstr suit_name(short x) {
    const int suit = suit_number(x);
    if (suit < 0 || suit > 3) return {};
    return runtime::unique_bstr::copy(suit_names[suit]);
}

runtime::unique_bstr rank_name(short x) {
    const int rank = rank_number(x);
    if (rank < 0) return {};
    if (rank == 0) return runtime::unique_bstr::copy(ace.get());
    if (rank >= 10) {
        constexpr BSTR court_names[] = {jack.get(), queen.get(), king.get()};
        return runtime::unique_bstr::copy(court_names[rank - 10]);
    }
    runtime::unique_variant number;
    V_VT(&number.get()) = VT_I2;
    V_I2(&number.get()) = static_cast<short>(rank + 1);
    return runtime::number_to_text(number.get());
}

}  // namespace trevalo::card_naming
