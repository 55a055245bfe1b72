// Many apartments: side by side, one after another on new threads, and one
// after another on the same thread. Each gets pictures that are right, and
// when they are gone the process is back where it started.
#include <gtest/gtest.h>

#include <array>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "pictures/picture_resources.h"
#include "reliability/card_rules.h"
#include "reliability/countdown.h"
#include "reliability/picture_probe.h"
#include "reliability/process_usage.h"
#include "store/picture_pixels.h"
#include "support/apartment.h"
#include "support/trevalo_dll.h"

namespace reliability {
namespace {

using runtime::com_ptr;
using testing_support::pixels;
using trevalo::_clsCards;
namespace pictures = trevalo::pictures;

constexpr int picture_count = 76;

bool dll_in_use() {
    using can_unload = HRESULT STDAPICALLTYPE();
    return testing_support::trevalo_export<can_unload>("DllCanUnloadNow")() != S_OK;
}

// The 76 pictures of the calling apartment in resource order: faces, then
// backs, tops and sides of designs 0 to 7. `faces_from` and `designs_from`
// may be two objects, which must share one store.
std::vector<com_ptr<IPictureDisp>> all_pictures(_clsCards& faces_from, _clsCards& designs_from) {
    std::vector<com_ptr<IPictureDisp>> result;
    for (short n = 0; n < 52; ++n) {
        EXPECT_EQ(S_OK, faces_from.SetCardImage(&n, result.emplace_back().put()));
    }
    using getter = HRESULT (STDMETHODCALLTYPE _clsCards::*)(IPictureDisp**);
    for (getter get : {&_clsCards::SetCardBack, &_clsCards::SetCardTop, &_clsCards::SetCardSide}) {
        for (long design = 0; design < 8; ++design) {
            auto style = static_cast<trevalo::CardStyle>(design);
            EXPECT_EQ(S_OK, designs_from.SetCardStyle(&style));
            EXPECT_EQ(S_OK, (designs_from.*get)(result.emplace_back().put()));
        }
    }
    return result;
}

int resource_of(int position) {
    if (position < 52) return pictures::face_resource_base + position;
    const int design = (position - 52) % 8;
    const int bases[] = {pictures::back_resource_base, pictures::top_resource_base,
                         pictures::side_resource_base};
    return bases[(position - 52) / 8] + design;
}

// What every apartment's pictures must show, read from the DLL's own files.
const std::vector<pixels>& embedded_pictures() {
    static const std::vector<pixels> files = [] {
        std::vector<pixels> result;
        for (int position = 0; position < picture_count; ++position)
            result.push_back(testing_support::pixels_of_resource(testing_support::trevalo_dll(),
                                                                 resource_of(position)));
        return result;
    }();
    return files;
}

void expect_right_pictures(const std::vector<com_ptr<IPictureDisp>>& seen) {
    ASSERT_EQ(static_cast<std::size_t>(picture_count), seen.size());
    for (int position = 0; position < picture_count; ++position) {
        ASSERT_TRUE(seen[position]) << position;
        EXPECT_EQ(embedded_pictures()[position], testing_support::pixels_of(seen[position].get()))
            << "picture " << position;
    }
}

// A short-lived apartment on a new thread that asks for one face and one
// design, picked by `n`, and checks both.
void one_apartment_on_a_new_thread(int n) {
    std::thread([n] {
        testing_support::apartment apartment;
        auto cards = testing_support::new_cards();
        short index = static_cast<short>(n % 52);
        auto style = static_cast<trevalo::CardStyle>(n % 8);
        com_ptr<IPictureDisp> face, back;
        ASSERT_EQ(S_OK, cards->SetCardImage(&index, face.put()));
        ASSERT_EQ(S_OK, cards->SetCardStyle(&style));
        ASSERT_EQ(S_OK, cards->SetCardBack(back.put()));
        EXPECT_EQ(embedded_pictures()[index], testing_support::pixels_of(face.get())) << n;
        EXPECT_EQ(embedded_pictures()[52 + style], testing_support::pixels_of(back.get())) << n;
    }).join();
}

class apartments : public testing::Test {
protected:
    void SetUp() override {
        embedded_pictures();
        // The platform makes its per-process caches on the first apartments.
        for (int n = 0; n < 4; ++n) one_apartment_on_a_new_thread(n);
        ASSERT_FALSE(dll_in_use());
        baseline_ = current_usage();
    }

    void expect_back_at_baseline() {
        EXPECT_FALSE(dll_in_use()) << "no object or store is left";
        const auto now = current_usage();
        RecordProperty("baseline", testing::PrintToString(baseline_));
        RecordProperty("after", testing::PrintToString(now));
        expect_no_growth(baseline_, now);
    }

    process_usage baseline_;
};

constexpr int side_by_side = 32;

// Runs `body` on `side_by_side` threads at once, each in an apartment of its own.
template <class Body>
void apartments_side_by_side(Body body) {
    std::vector<std::thread> threads;
    for (int t = 0; t < side_by_side; ++t) {
        threads.emplace_back([&body, t] {
            testing_support::apartment apartment;
            body(t);
        });
    }
    for (auto& thread : threads) thread.join();
}

using pictures_seen = std::array<std::array<IPictureDisp*, picture_count>, side_by_side>;

void expect_no_picture_shared(const pictures_seen& seen) {
    std::set<IPictureDisp*> distinct;
    for (const auto& pictures_of_one : seen) distinct.insert(pictures_of_one.begin(), pictures_of_one.end());
    EXPECT_EQ(static_cast<std::size_t>(side_by_side * picture_count), distinct.size())
        << "no picture object is shared between apartments";
}

TEST_F(apartments, thirty_two_at_once_each_with_a_store_of_its_own) {
    {
        // Threads and stores made at once grow the platform's per-thread
        // pools and heaps once, to what they keep for the next time.
        countdown all_built(side_by_side);
        apartments_side_by_side([&](int) {
            short index = 0;
            com_ptr<IPictureDisp> face;
            EXPECT_EQ(S_OK, testing_support::new_cards()->SetCardImage(&index, face.put()));
            all_built.arrive_and_wait();
        });
        baseline_ = current_usage();
    }
    pictures_seen seen{};
    countdown collected(side_by_side), compared(1);
    std::mutex one_reader_at_a_time;
    std::thread comparison([&] {
        collected.wait();
        expect_no_picture_shared(seen);
        EXPECT_TRUE(dll_in_use()) << "the stores hold the DLL";
        compared.count_down();
    });
    apartments_side_by_side([&](int t) {
        auto faces_from = testing_support::new_cards();
        auto designs_from = testing_support::new_cards();
        const auto own = all_pictures(*faces_from, *designs_from);
        {
            // Screen DCs taken at once would grow the platform's DC cache.
            const std::lock_guard reading(one_reader_at_a_time);
            expect_right_pictures(own);
        }
        const auto again = all_pictures(*designs_from, *faces_from);
        for (std::size_t position = 0; position < own.size() && position < again.size(); ++position) {
            seen[t][position] = own[position].get();
            EXPECT_EQ(own[position].get(), again[position].get()) << "one store per apartment";
        }
        collected.count_down();
        // The pictures stay alive until every apartment's have been compared.
        compared.wait();
    });
    comparison.join();
    expect_back_at_baseline();
}

TEST_F(apartments, a_thousand_one_after_another_on_new_threads) {
    for (int n = 0; n < 1000 && !HasFailure(); ++n) {
        one_apartment_on_a_new_thread(n);
        if (n % 100 == 99) {
            EXPECT_FALSE(dll_in_use()) << "after apartment " << n;
        }
    }
    expect_back_at_baseline();
}

TEST_F(apartments, a_thousand_one_after_another_on_one_thread) {
    std::thread([&] {
        // The ace of the apartment before, held past that apartment's end, so
        // that a new store's picture cannot take its place in memory.
        com_ptr<IPictureDisp> earlier;
        for (int n = 0; n < 1000 && !HasFailure(); ++n) {
            testing_support::apartment apartment;
            auto cards = testing_support::new_cards();
            short index = static_cast<short>(n % 52);
            com_ptr<IPictureDisp> face, ace;
            ASSERT_EQ(S_OK, cards->SetCardImage(&index, face.put()));
            EXPECT_EQ(embedded_pictures()[index], testing_support::pixels_of(face.get())) << n;
            short zero = 0;
            ASSERT_EQ(S_OK, cards->SetCardImage(&zero, ace.put()));
            EXPECT_EQ(face_size(0), size_of(ace.get())) << n;
            EXPECT_NE(earlier.get(), ace.get()) << "apartment " << n << " has the store of the one before";
            earlier = ace;
        }
    }).join();
    expect_back_at_baseline();
}

}  // namespace
}  // namespace reliability
