// The process's memory as several measures count it. They differ: committed
// private pages include DIB section bits and thread stacks, the heaps only
// what was allocated from them, and the platform's commit charge is its own
// estimate (under Wine, the resident anonymous memory).
#pragma once

namespace benchmark {

struct footprint {
    double committed_private;
    double heap_in_use;
    double commit_charge;
    // Zero where the platform does not report them.
    double gdi_objects;
};

footprint process_footprint();
// False where the platform answers zero for a process that holds bitmaps.
bool gdi_objects_reported();
footprint operator-(const footprint& after, const footprint& before);

}  // namespace benchmark
