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

runtime::unique_bstr suit_name(short x) {
    runtime::unique_bstr text;
    const int suit = suit_number(x);
    if (suit >= 0 && suit <= 3) text = runtime::unique_bstr::copy(suit_names[suit]);
    return runtime::unique_bstr::copy(text.get());
}

runtime::unique_bstr rank_name(short x) {
    runtime::unique_bstr text;
    const int rank = rank_number(x);
    if (rank == 0) {
        text = runtime::unique_bstr::copy(ace.get());
    } else if (rank >= 1 && rank <= 9) {
        runtime::unique_variant number;
        V_VT(&number.get()) = VT_I2;
        V_I2(&number.get()) = static_cast<short>(rank + 1);
        text = runtime::number_to_text(number.get());
    } else if (rank >= 10) {
        constexpr BSTR court_names[] = {jack.get(), queen.get(), king.get()};
        text = runtime::unique_bstr::copy(court_names[rank - 10]);
    }
    return runtime::unique_bstr::copy(text.get());
}

}  // namespace trevalo::card_naming
