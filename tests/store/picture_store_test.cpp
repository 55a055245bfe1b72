// The picture store as clients meet it through the four picture getters.
#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "pictures/picture_resources.h"
#include "server/runtime/strings.h"
#include "store/picture_pixels.h"
#include "support/apartment.h"
#include "support/error_info.h"
#include "support/trevalo_dll.h"

namespace {

using runtime::com_ptr;
using testing_support::new_cards;
using trevalo::_clsCards;
using trevalo::CardStyle;
namespace pictures = trevalo::pictures;

// The cast is needed because the literal does not fit a signed HRESULT. Its top bit marks a
// failure, as it does in the constant below.
constexpr HRESULT only_52_cards = static_cast<HRESULT>(0x80047D90);
constexpr HRESULT subscript_out_of_range = static_cast<HRESULT>(0x800A0009);

// Each test runs in an apartment of its own thread, so that it starts
// without a store; the store goes with the thread.
void in_fresh_apartment(const std::function<void()>& body) {
    // The join lets the body capture the caller's locals by reference, and it means the thread has
    // ended by the time a caller asks what is left. The body's own pointers are released when it
    // returns, before the apartment's destructor calls CoUninitialize.
    std::thread([&] {
        testing_support::apartment apartment;
        body();
    }).join();
}

// With every object released, the DLL is still in use only while a picture
// store lives.
bool store_exists() {
    using can_unload = HRESULT STDAPICALLTYPE();
    // S_FALSE is COM's answer for a server still in use. A live card object could give the same
    // answer, so tests reset theirs before they ask.
    return testing_support::trevalo_export<can_unload>("DllCanUnloadNow")() == S_FALSE;
}

// Takes a long so that tests can also send numbers for which no design has pictures; the setter is
// expected to accept those too. ASSERT_EQ leaves this helper only, and the calling test goes on.
void set_style(_clsCards& cards, long style) {
    auto value = static_cast<CardStyle>(style);
    ASSERT_EQ(S_OK, cards.SetCardStyle(&value));
}

// The index is a by-value copy because the getter wants an address. EXPECT_EQ rather than
// ASSERT_EQ, which cannot be used in a function that returns a value; after a failure the caller
// gets whatever the pointer holds.
com_ptr<IPictureDisp> face(_clsCards& cards, short index, HRESULT expected = S_OK) {
    com_ptr<IPictureDisp> picture;
    EXPECT_EQ(expected, cards.SetCardImage(&index, picture.put())) << "index " << index;
    return picture;
}

using design_getter = HRESULT (STDMETHODCALLTYPE _clsCards::*)(IPictureDisp**);
// Back, top, side: the pixel test uses one index for this array and for its resource bases, so
// both must keep this order.
constexpr design_getter design_getters[] = {&_clsCards::SetCardBack, &_clsCards::SetCardTop,
                                            &_clsCards::SetCardSide};

// Fetches the picture for the design last set on the object, so set_style comes first wherever a
// particular design matters.
com_ptr<IPictureDisp> design_picture(_clsCards& cards, design_getter getter,
                                     HRESULT expected = S_OK) {
    com_ptr<IPictureDisp> picture;
    EXPECT_EQ(expected, (cards.*getter)(picture.put()));
    return picture;
}

using testing_support::take_error_info;

ULONG references(IUnknown* object) { return testing_support::reference_count(object); }

// Compares all faces, then three pictures for each design, with the resources in the same DLL. The
// resource number is the base of the kind plus the face index or the design number.
TEST(picture_store, every_picture_clients_receive_is_the_embedded_file_pixel_for_pixel) {
    in_fresh_apartment([] {
        auto cards = new_cards();
        const HMODULE dll = testing_support::trevalo_dll();
        for (short n = 0; n < pictures::face_count; ++n) {
            SCOPED_TRACE(n);
            const auto expected = testing_support::pixels_of_resource(dll, pictures::face_resource_base + n);
            // Face 26 is one pixel narrower than the rest. Checking the width first also rules out
            // an empty expectation, since two default pixels compare equal.
            ASSERT_EQ(n == 26 ? 70 : 71, expected.width);
            EXPECT_EQ(expected, testing_support::pixels_of(face(*cards, n).get()));
        }
        // Same order as design_getters: kind 2 with design 3 compares SetCardSide's picture with
        // resource side_resource_base + 3.
        const int bases[] = {pictures::back_resource_base, pictures::top_resource_base,
                             pictures::side_resource_base};
        for (long design = 0; design < pictures::design_count; ++design) {
            set_style(*cards, design);
            for (int kind = 0; kind < 3; ++kind) {
                SCOPED_TRACE(testing::Message() << "design " << design << " kind " << kind);
                const auto expected = testing_support::pixels_of_resource(dll, bases[kind] + design);
                // A default pixels has width 0 and equals another one, so without this check two
                // empty results would pass as a match.
                ASSERT_GT(expected.width, 0);
                EXPECT_EQ(expected, testing_support::pixels_of(design_picture(*cards, design_getters[kind]).get()));
            }
        }
    });
}

TEST(picture_store, pictures_have_the_sizes_of_their_kind) {
    in_fresh_apartment([] {
        auto cards = new_cards();
        struct row {
            long design;
            design_getter getter;
            int width, height;
        };
        // Samples rather than every design. The sides are the uneven kind: Fish, Flowers and Robot
        // are 95 high, Castle and SeaShell 96.
        const row rows[] = {
            {trevalo::Castle, &_clsCards::SetCardBack, 71, 96},
            {trevalo::Castle, &_clsCards::SetCardTop, 71, 3},
            {trevalo::Castle, &_clsCards::SetCardSide, 2, 96},
            {trevalo::Fish, &_clsCards::SetCardSide, 2, 95},
            {trevalo::Flowers, &_clsCards::SetCardSide, 2, 95},
            {trevalo::Robot, &_clsCards::SetCardSide, 2, 95},
            {trevalo::SeaShell, &_clsCards::SetCardSide, 2, 96},
            {trevalo::Tropic, &_clsCards::SetCardBack, 71, 96},
        };
        for (const auto& r : rows) {
            set_style(*cards, r.design);
            const auto seen = testing_support::pixels_of(design_picture(*cards, r.getter).get());
            EXPECT_EQ(r.width, seen.width) << "design " << r.design;
            EXPECT_EQ(r.height, seen.height) << "design " << r.design;
        }
        EXPECT_EQ(70, testing_support::pixels_of(face(*cards, 26).get()).width);
    });
}

// Sharing is tested by address: two objects of one apartment must hand out the very same picture
// object, while another apartment must hand out a different one with equal pixels.
TEST(picture_store, one_store_per_apartment_shared_by_its_objects) {
    com_ptr<IPictureDisp> from_first_apartment;
    in_fresh_apartment([&] {
        auto first = new_cards();
        auto second = new_cards();
        auto back = design_picture(*first, &_clsCards::SetCardBack);
        EXPECT_EQ(back.get(), design_picture(*second, &_clsCards::SetCardBack).get());
        // Both temporaries live until the comparison is done, so equal addresses mean one object
        // and not a reused address.
        EXPECT_EQ(face(*first, 12).get(), face(*second, 12).get());
        // Keeps this picture alive past its apartment. The second apartment's picture therefore
        // cannot be placed at the same address, which the inequality below depends on.
        from_first_apartment = face(*first, 12);
        first.reset();
        second.reset();
        EXPECT_TRUE(store_exists()) << "the store outlives the apartment's objects";
        // An object made after the earlier ones are gone must still find the same back, which
        // shows that the store was kept and not rebuilt.
        auto later = new_cards();
        EXPECT_EQ(back.get(), design_picture(*later, &_clsCards::SetCardBack).get());
    });
    in_fresh_apartment([&] {
        auto cards = new_cards();
        const auto own = face(*cards, 12);
        EXPECT_NE(from_first_apartment.get(), own.get()) << "another apartment, another store";
        EXPECT_EQ(testing_support::pixels_of(from_first_apartment.get()), testing_support::pixels_of(own.get()));
    });
}

TEST(picture_store, a_refused_face_builds_no_store) {
    in_fresh_apartment([] {
        auto cards = new_cards();
        // The first index past the deck, the one below it, and both ends of the short range.
        for (short index : {52, -1, 32767, -32768}) {
            // A copy, so that the test can see whether the refused call changed the caller's
            // variable.
            short variable = index;
            com_ptr<IPictureDisp> picture;
            EXPECT_EQ(only_52_cards, cards->SetCardImage(&variable, picture.put()));
            EXPECT_EQ(index, variable);
            EXPECT_FALSE(picture);
            // Reading the error takes it off the thread, so each round sees only what its own call
            // left there.
            const auto info = take_error_info();
            EXPECT_EQ(L"Only 52 cards in a deck", info.description);
            EXPECT_EQ(L"Trevalo.clsCards", info.source);
        }
        // The object has to go first, or the DLL would be in use on its account. The same question
        // after one successful face gets the opposite answer, which shows that the check can tell
        // the two cases apart.
        cards.reset();
        EXPECT_FALSE(store_exists());
        cards = new_cards();
        EXPECT_TRUE(face(*cards, 0));
        cards.reset();
        EXPECT_TRUE(store_exists());
    });
    EXPECT_FALSE(store_exists()) << "the store goes with its apartment's thread";
}

TEST(picture_store, the_store_ends_with_its_apartment_also_when_the_thread_goes_on) {
    // Starts its own thread instead of calling in_fresh_apartment, because the apartment must be
    // opened and closed three times on one thread.
    std::thread([] {
        // Held across rounds, so that a new picture cannot take its address.
        com_ptr<IPictureDisp> previous;
        for (int round = 0; round < 3; ++round) {
            // S_OK and not just success: S_FALSE would mean that COM was still initialized on this
            // thread and the round had no new apartment.
            ASSERT_EQ(S_OK, CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
            {
                // The block releases the object and the local picture pointer before
                // CoUninitialize.
                auto cards = new_cards();
                auto ace = face(*cards, 0);
                // In round 0 previous is null, so this checks that a picture came at all; later
                // rounds check that it is a new one.
                EXPECT_NE(previous.get(), ace.get()) << "round " << round;
                previous = ace;
            }
            EXPECT_TRUE(store_exists());
            CoUninitialize();
            // The picture in previous is still held here, so a picture in a client's hands must
            // not keep the DLL in use.
            EXPECT_FALSE(store_exists()) << "round " << round;
        }
    }).join();
}

TEST(picture_store, naming_calls_build_no_store) {
    in_fresh_apartment([] {
        auto cards = new_cards();
        // Design 9 has no pictures, yet setting it succeeds and must not build the store either.
        set_style(*cards, 9);
        short x = 5;
        runtime::unique_bstr text;
        EXPECT_EQ(S_OK, cards->GetCardSuit(&x, text.put()));
        EXPECT_EQ(S_OK, cards->GetCardValue(&x, text.put()));
        cards.reset();
        EXPECT_FALSE(store_exists());
    });
}

TEST(picture_store, a_design_without_pictures_builds_the_store_then_fails) {
    in_fresh_apartment([] {
        auto cards = new_cards();
        // 8 to 10 are declared in CardStyle but have no pictures; the other values are not
        // declared there.
        for (long design : {8L, 9L, 10L, 11L, -1L, 32767L, -32768L}) {
            set_style(*cards, design);
            for (auto getter : design_getters) {
                com_ptr<IPictureDisp> picture;
                EXPECT_EQ(subscript_out_of_range, (cards.get()->*getter)(picture.put())) << design;
                EXPECT_FALSE(picture);
                EXPECT_EQ(L"Subscript out of range", take_error_info().description);
            }
        }
        const auto probe = new_cards();
        EXPECT_TRUE(face(*probe, 1)) << "faces answer whatever the design";
        // The object that has just failed for every value above must work again once it gets a
        // design with pictures. Weave is 3, hence the resource base + 3.
        set_style(*cards, trevalo::Weave);
        const auto back = design_picture(*cards, &_clsCards::SetCardBack);
        EXPECT_EQ(testing_support::pixels_of_resource(testing_support::trevalo_dll(),
                                                      pictures::back_resource_base + 3),
                  testing_support::pixels_of(back.get()));
    });
}

TEST(picture_store, each_hand_out_adds_one_reference_that_outlives_object_and_design) {
    in_fresh_apartment([] {
        auto cards = new_cards();
        set_style(*cards, trevalo::Fish);
        auto first = design_picture(*cards, &_clsCards::SetCardBack);
        // A baseline and not a fixed number, since the count may include references held
        // elsewhere. Only the differences are checked: one more for the second hand-out, one less
        // after its release.
        const ULONG held = references(first.get());
        auto second = design_picture(*cards, &_clsCards::SetCardBack);
        EXPECT_EQ(held + 1, references(first.get()));
        second.reset();
        EXPECT_EQ(held, references(first.get()));
        const auto fish = testing_support::pixels_of(first.get());
        // Neither a new design nor the end of the object may change or free the picture that first
        // still holds.
        set_style(*cards, trevalo::Tropic);
        cards.reset();
        EXPECT_EQ(fish, testing_support::pixels_of(first.get())) << "an old reference keeps its picture";
    });
}

}  // namespace
