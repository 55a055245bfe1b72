// Timing by the performance counter. Every figure is taken beside its floor
// in the same process: samples of the two alternate, so that whatever else
// the machine does at the time falls on both alike, and each side reports
// the median of its samples, which one disturbed sample cannot move.
#pragma once

#include <functional>

namespace benchmark {

double seconds_now();

// One sample: how long one thing took, in seconds.
using sample = std::function<double()>;

struct medians {
    double measured, floor;
};

// `warm_ups` samples of each are thrown away first; then `samples` of each,
// the order of the pair changing every time.
medians interleaved_medians(const sample& measured, const sample& floor, int warm_ups, int samples);

// A loop that makes `count` calls.
using loop = std::function<void(long count)>;

// Seconds per call. One batch of the measured loop runs for some
// milliseconds, far above the counter's resolution; the floor runs batches
// of the same count.
medians per_call_medians(const loop& measured, const loop& floor);

}  // namespace benchmark
