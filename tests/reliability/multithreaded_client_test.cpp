// A client in the multithreaded apartment. The class is apartment-threaded,
// so the platform makes the object in a host apartment of its own and hands
// the client a proxy built from the registered type library; everything
// must arrive as it does in the object's own apartment.
#include <gtest/gtest.h>

#include <olectl.h>

#include "cards/card_interface.h"
#include "pictures/picture_resources.h"
#include "reliability/card_rules.h"
#include "support/platform.h"
#include "reliability/registered_server.h"
#include "server/identifiers.h"
#include "server/runtime/strings.h"
#include "store/picture_pixels.h"
#include "support/apartment.h"
#include "support/error_info.h"

namespace reliability {
namespace {

using runtime::com_ptr;
using trevalo::_clsCards;
namespace pictures = trevalo::pictures;

// Creates the object through its registration, as a real client would. The members are destroyed
// in reverse order, so the proxy goes first, then `server_`, and the apartment last.
class multithreaded_client : public testing::Test {
protected:
    void SetUp() override {
        // Fatal, because CoCreateInstance finds the class by its registration.
        ASSERT_TRUE(server_.registered());
        ASSERT_EQ(S_OK, CoCreateInstance(trevalo::CLSID_clsCards, nullptr, CLSCTX_INPROC_SERVER,
                                         trevalo::IID__clsCards, cards_.put_void()));
        ASSERT_TRUE(cards_.try_query<IMultiQI>()) << "the client holds a proxy, not the object";
    }

    void set_style(long design) {
        auto style = static_cast<trevalo::CardStyle>(design);
        ASSERT_EQ(S_OK, cards_->SetCardStyle(&style));
        EXPECT_EQ(design, style) << "the proxy brings the variable back unchanged";
    }

    testing_support::apartment apartment_{COINIT_MULTITHREADED};
    registered_server server_;
    com_ptr<_clsCards> cards_;
};

TEST_F(multithreaded_client, names_arrive_as_in_the_objects_apartment) {
    // The extremes of a 16-bit index, and the numbers on both sides of zero and of the multiples
    // of 13, where a suit or rank changes or the names run out.
    for (long x : {-32768L, -27L, -26L, -14L, -13L, -12L, -1L, 0L, 1L, 9L, 10L, 12L, 13L, 25L, 26L, 38L,
                   39L, 51L, 52L, 64L, 100L, 32767L}) {
        SCOPED_TRACE(x);
        auto index = static_cast<short>(x);
        runtime::unique_bstr suit, rank;
        ASSERT_EQ(S_OK, cards_->GetCardSuit(&index, suit.put()));
        ASSERT_EQ(S_OK, cards_->GetCardValue(&index, rank.put()));
        EXPECT_EQ(x, index);
        const wchar_t* want_suit = suit_name(x);
        const wchar_t* want_rank = rank_name(x);
        // Checked apart from the text, because a null string also reads as empty: the comparison
        // of the views alone would not notice a null that arrived as an empty string.
        EXPECT_EQ(want_suit == nullptr, suit.get() == nullptr);
        EXPECT_EQ(want_rank == nullptr, rank.get() == nullptr);
        EXPECT_EQ(std::wstring_view(want_suit ? want_suit : L""), suit.view());
        EXPECT_EQ(std::wstring_view(want_rank ? want_rank : L""), rank.view());
    }
}

// Each refusal, made through the proxy; the picture result arrives null.
struct refusal {
    const char* call;
    HRESULT number;
    const wchar_t* description;
};

// Makes refusal number `which`, numbered as in the `refusals` table, so the two must keep the same
// order. It returns the HRESULT, so its own checks have to be EXPECT.
HRESULT refuse(_clsCards& cards, int which) {
    com_ptr<IPictureDisp> picture;
    HRESULT result = E_FAIL;
    if (which == 0) {
        // 40000 is above 32767, the largest number a 16-bit style can hold.
        auto style = static_cast<trevalo::CardStyle>(40000);
        result = cards.SetCardStyle(&style);
    } else if (which == 1) {
        // One past the last card, since the cards are 0 to 51.
        short index = 52;
        result = cards.SetCardImage(&index, picture.put());
    } else {
        auto style = trevalo::Bubbles;
        // Choosing this style succeeds; only asking for its back is refused. The object keeps the
        // style afterwards.
        EXPECT_EQ(S_OK, cards.SetCardStyle(&style));
        result = cards.SetCardBack(picture.put());
    }
    EXPECT_FALSE(picture);
    return result;
}

constexpr refusal refusals[] = {
    {"SetCardStyle(40000)", overflow, L"Overflow"},
    {"SetCardImage(52)", only_52_cards, L"Only 52 cards in a deck"},
    {"SetCardBack with Bubbles", subscript_out_of_range, L"Subscript out of range"},
};

// Kept apart from the test of the error information, so that the HRESULTs are still checked where
// that test is skipped.
TEST_F(multithreaded_client, refusals_arrive_with_their_HRESULTs) {
    for (int which = 0; which < 3; ++which) {
        EXPECT_EQ(refusals[which].number, refuse(*cards_, which)) << refusals[which].call;
    }
}

TEST_F(multithreaded_client, refusals_arrive_with_their_error_information) {
    if (testing_support::running_under_wine())
        GTEST_SKIP() << "Wine's COM channel carries no error information between apartments";
    for (int which = 0; which < 3; ++which) {
        SCOPED_TRACE(refusals[which].call);
        EXPECT_EQ(refusals[which].number, refuse(*cards_, which));
        // Read on the client's thread right after the refusal, so it shows what came across from
        // the object's apartment.
        const auto info = testing_support::take_error_info();
        EXPECT_EQ(refusals[which].description, info.description);
        EXPECT_EQ(source_text, info.source);
    }
}

TEST_F(multithreaded_client, pictures_cross_whole_to_the_multithreaded_apartment) {
    // GetModuleHandleW finds only a module already loaded in this process and adds no reference to
    // it. The object held by the fixture keeps the DLL in use meanwhile.
    const HMODULE dll = GetModuleHandleW(L"Trevalo.dll");
    ASSERT_TRUE(dll) << "the platform loaded the DLL for the host apartment";
    for (short n = 0; n < 52; ++n) {
        com_ptr<IPictureDisp> face;
        ASSERT_EQ(S_OK, cards_->SetCardImage(&n, face.put())) << n;
        // The expected pixels come straight from the DLL's resources, with no call to the object.
        // Card n is resource base + n, so card 51 is the base plus 51.
        EXPECT_EQ(testing_support::pixels_of_resource(dll, pictures::face_resource_base + n),
                  testing_support::pixels_of(face.get()))
            << "face " << n;
    }
    using getter = HRESULT (STDMETHODCALLTYPE _clsCards::*)(IPictureDisp**);
    const struct {
        // A pointer to a member function lets one loop body serve all three methods, which share a
        // signature.
        getter get;
        int resource_base;
    } kinds[] = {
        {&_clsCards::SetCardBack, pictures::back_resource_base},
        {&_clsCards::SetCardTop, pictures::top_resource_base},
        {&_clsCards::SetCardSide, pictures::side_resource_base},
    };
    // Eight designs with three kinds each make 24 comparisons. The style is set once for each
    // design, and all three pictures must follow it.
    for (long design = 0; design < 8; ++design) {
        set_style(design);
        for (const auto& kind : kinds) {
            com_ptr<IPictureDisp> picture;
            // Operator `->*` is applied to the raw interface pointer, and the call still goes
            // through the proxy.
            ASSERT_EQ(S_OK, (cards_.get()->*kind.get)(picture.put())) << design;
            EXPECT_EQ(testing_support::pixels_of_resource(dll, kind.resource_base + design),
                      testing_support::pixels_of(picture.get()))
                << "design " << design << ", resource " << kind.resource_base + design;
        }
    }
}

}  // namespace
}  // namespace reliability
