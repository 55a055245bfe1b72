// Loading and unloading through the platform: objects made by
// CoCreateInstance, the DLL let go by CoFreeUnusedLibrariesEx, again and
// again. Nothing of one load may outlive it, and the DLL must not go while
// a thread still holds a store.
#include <gtest/gtest.h>

#include <thread>

#include "cards/card_interface.h"
#include "reliability/card_rules.h"
#include "reliability/countdown.h"
#include "reliability/picture_probe.h"
#include "reliability/process_usage.h"
#include "reliability/registered_server.h"
#include "server/identifiers.h"
#include "server/runtime/com_ptr.h"
#include "server/runtime/strings.h"
#include "server/runtime/variant.h"
#include "store/picture_pixels.h"
#include "support/apartment.h"

namespace reliability {
namespace {

using runtime::com_ptr;
using trevalo::_clsCards;

com_ptr<_clsCards> create_cards() {
    com_ptr<_clsCards> cards;
    EXPECT_EQ(S_OK, CoCreateInstance(trevalo::CLSID_clsCards, nullptr, CLSCTX_INPROC_SERVER,
                                     trevalo::IID__clsCards, cards.put_void()));
    return cards;
}

void free_unused_libraries() { CoFreeUnusedLibrariesEx(0, 0); }

// Early- and late-bound naming, so that each load also reads the type library.
void name_a_card(_clsCards& cards) {
    short x = 51;
    runtime::unique_bstr text;
    ASSERT_EQ(S_OK, cards.GetCardSuit(&x, text.put()));
    EXPECT_EQ(L"HEARTS", text.view());
    VARIANT index;
    V_VT(&index) = VT_I2;
    V_I2(&index) = 51;
    DISPPARAMS params{&index, nullptr, 1, 0};
    runtime::unique_variant result;
    ASSERT_EQ(S_OK, cards.Invoke(first_dispid + GetCardValue, IID_NULL, 0, DISPATCH_METHOD, &params,
                                 result.put(), nullptr, nullptr));
    EXPECT_STREQ(L"KING", V_BSTR(&result.get()));
}

// A thread of its own that makes its object through the platform and builds
// its store with a face and a back; `hold` keeps one of its pictures.
void pictures_on_a_thread(com_ptr<IPictureDisp>* hold = nullptr) {
    std::thread([hold] {
        testing_support::apartment apartment;
        auto cards = create_cards();
        ASSERT_TRUE(cards);
        short index = 26;
        com_ptr<IPictureDisp> face, back;
        ASSERT_EQ(S_OK, cards->SetCardImage(&index, face.put()));
        ASSERT_EQ(S_OK, cards->SetCardBack(back.put()));
        EXPECT_EQ(face_size(26), size_of(face.get()));
        EXPECT_EQ(design_size(design_array::back, 0), size_of(back.get()));
        if (hold) *hold = back;
    }).join();
}

class unloading : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server_.registered());
        ASSERT_FALSE(trevalo_loaded()) << "registration let the DLL go";
    }

    testing_support::apartment apartment_;
    registered_server server_;
};

// One load: the DLL comes with the first object, serves this apartment's
// names and another thread's pictures, and goes once both are done.
void one_load_and_unload(int n) {
    SCOPED_TRACE(n);
    auto cards = create_cards();
    ASSERT_TRUE(cards);
    ASSERT_TRUE(trevalo_loaded());
    name_a_card(*cards);
    pictures_on_a_thread();
    cards.reset();
    free_unused_libraries();
    ASSERT_FALSE(trevalo_loaded()) << "nothing holds the DLL any more";
}

TEST_F(unloading, two_hundred_loads_and_unloads_leave_nothing_behind) {
    constexpr int warm_up_loads = 3, loads = 200;
    for (int n = 0; n < warm_up_loads; ++n) one_load_and_unload(n);
    const auto baseline = current_usage();
    for (int n = warm_up_loads; n < loads && !HasFailure(); ++n) one_load_and_unload(n);
    const auto after = current_usage();
    RecordProperty("baseline", testing::PrintToString(baseline));
    RecordProperty("after", testing::PrintToString(after));
    SCOPED_TRACE(testing::Message() << "heap per load: "
                                    << (static_cast<long long>(after.heap_bytes) - baseline.heap_bytes) /
                                           (loads - warm_up_loads)
                                    << " B");
    expect_no_growth(baseline, after);
}

TEST_F(unloading, a_thread_that_holds_a_store_holds_the_dll) {
    auto cards = create_cards();
    ASSERT_TRUE(cards);
    countdown built(1), may_end(1);
    com_ptr<IPictureDisp> first_load_back;
    std::thread holder([&] {
        testing_support::apartment apartment;
        auto own = create_cards();
        ASSERT_TRUE(own);
        EXPECT_EQ(S_OK, own->SetCardBack(first_load_back.put()));
        own.reset();
        built.count_down();
        may_end.wait();
    });
    built.wait();
    cards.reset();
    free_unused_libraries();
    EXPECT_TRUE(trevalo_loaded()) << "the other thread's store still needs the DLL";
    may_end.count_down();
    holder.join();
    free_unused_libraries();
    ASSERT_FALSE(trevalo_loaded()) << "the store went with its thread";

    // A new load starts without the old store; the picture the client kept
    // is its own and still shows the back.
    cards = create_cards();
    ASSERT_TRUE(cards);
    com_ptr<IPictureDisp> second_load_back;
    pictures_on_a_thread(&second_load_back);
    ASSERT_TRUE(first_load_back && second_load_back);
    EXPECT_NE(first_load_back.get(), second_load_back.get());
    EXPECT_EQ(testing_support::pixels_of(second_load_back.get()),
              testing_support::pixels_of(first_load_back.get()));
    cards.reset();
    free_unused_libraries();
    EXPECT_FALSE(trevalo_loaded());
}

TEST_F(unloading, a_store_in_the_clients_own_apartment_goes_with_that_apartment) {
    std::thread([] {
        testing_support::apartment apartment;
        auto cards = create_cards();
        ASSERT_TRUE(cards);
        com_ptr<IPictureDisp> back;
        ASSERT_EQ(S_OK, cards->SetCardBack(back.put()));
    }).join();
    // The platform asked DllCanUnloadNow as that apartment ended; from here
    // a new object and its release must be able to let the DLL go.
    auto cards = create_cards();
    ASSERT_TRUE(cards);
    cards.reset();
    free_unused_libraries();
    EXPECT_FALSE(trevalo_loaded()) << "nothing holds the DLL, yet it stays loaded";
}

}  // namespace
}  // namespace reliability
