/*
 * Times a measured loop against its floor and returns the median of each. A batch size is found
 * first, then both loops run in batches of that size, in turn, after some untimed rounds. Other
 * code can pass its own samplers to interleaved_medians, which only needs functions that return
 * seconds.
 */
#include "benchmarks/timing.h"

#include <windows.h>

#include <algorithm>
#include <vector>

namespace benchmark {

namespace {

constexpr double batch_seconds = 0.003;
constexpr int batch_warm_ups = 5;
constexpr int batch_samples = 41;

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    // The list must not be empty. With an odd count such as 41 this is the true middle, the 21st
    // value.
    return values[values.size() / 2];
}

double timed_batch(const loop& calls, long count) {
    const double start = seconds_now();
    calls(count);
    return seconds_now() - start;
}

// Doubling the count until one batch is long enough also warms the loop up.
long batch_count(const loop& calls) {
    // At 1 us a call, 2,048 calls take about 2 ms, which is too short, so the count settles at
    // 4,096.
    long count = 1;
    while (timed_batch(calls, count) < batch_seconds) count *= 2;
    return count;
}

}  // namespace

double seconds_now() {
    // The frequency is fixed while the system runs, so it is asked for once, on the first call.
    static const double ticks_per_second = [] {
        LARGE_INTEGER frequency;
        QueryPerformanceFrequency(&frequency);
        return static_cast<double>(frequency.QuadPart);
    }();
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return static_cast<double>(now.QuadPart) / ticks_per_second;
}

medians interleaved_medians(const sample& measured, const sample& floor, int warm_ups, int samples) {
    for (int i = 0; i < warm_ups; ++i) {
        measured();
        floor();
    }
    std::vector<double> measured_samples, floor_samples;
    for (int i = 0; i < samples; ++i) {
        // The order swaps every round, so that neither side gains from running second.
        if (i % 2 == 0) {
            measured_samples.push_back(measured());
            floor_samples.push_back(floor());
        } else {
            floor_samples.push_back(floor());
            measured_samples.push_back(measured());
        }
    }
    return {median(measured_samples), median(floor_samples)};
}

medians per_call_medians(const loop& measured, const loop& floor) {
    // The count is found on the measured loop and used for the floor too, so a faster floor runs
    // shorter batches.
    const long count = batch_count(measured);
    const auto per_call = [count](const loop& calls) {
        return [&calls, count] { return timed_batch(calls, count) / count; };
    };
    return interleaved_medians(per_call(measured), per_call(floor), batch_warm_ups, batch_samples);
}

}  // namespace benchmark
