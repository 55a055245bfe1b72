#include "benchmarks/store_figures.h"

#include <vector>

#include "benchmarks/call_figures.h"
#include "benchmarks/ole_pictures.h"
#include "benchmarks/parked_apartment.h"
#include "benchmarks/timing.h"
#include "benchmarks/trevalo_module.h"

namespace benchmark {

namespace {

// Each sample costs a thread of its own, so there are fewer of them than
// of the call batches.
constexpr int warm_ups = 3;
constexpr int samples = 25;

// The first picture request of an apartment builds its whole store.
double first_picture_seconds() {
    double seconds = 0;
    in_fresh_apartment([&seconds] {
        const auto cards = new_cards();
        short index = card_index;
        runtime::com_ptr<IPictureDisp> picture;
        const double start = seconds_now();
        const HRESULT outcome = cards->SetCardImage(&index, picture.put());
        seconds = seconds_now() - start;
        require(outcome, "the first SetCardImage of an apartment");
    });
    return seconds;
}

// All 76 pictures are kept until the clock stops, as the store keeps them.
double ole_route_seconds() {
    const HMODULE module = trevalo_dll();
    const std::vector<int> ids = picture_resource_ids();
    double seconds = 0;
    in_fresh_apartment([&] {
        std::vector<runtime::com_ptr<IPictureDisp>> pictures;
        pictures.reserve(ids.size());
        const double start = seconds_now();
        for (int id : ids) pictures.push_back(load_with_ole(module, id));
        seconds = seconds_now() - start;
    });
    return seconds;
}

}  // namespace

table_row store_build_row() {
    const medians figures = interleaved_medians(first_picture_seconds, ole_route_seconds, warm_ups, samples);
    return duration_row("first SetCardImage of an apartment (builds all 76)",
                        figures.measured, figures.floor, store_target_ratio);
}

}  // namespace benchmark
