/*
 * Gathers four process-wide measures into one value, as doubles, so that the difference of two
 * counts can be negative when memory was given back.
 */
#include "benchmarks/process_footprint.h"

#include "support/process_measures.h"

namespace benchmark {

footprint process_footprint() {
    // The order must match the fields of footprint, which are filled by position.
    return {static_cast<double>(testing_support::committed_private_bytes()),
            static_cast<double>(testing_support::heap_bytes_in_use()),
            static_cast<double>(testing_support::commit_charge()),
            static_cast<double>(testing_support::gdi_objects())};
}

bool gdi_objects_reported() { return testing_support::gdi_objects() != 0; }

footprint operator-(const footprint& after, const footprint& before) {
    return {after.committed_private - before.committed_private, after.heap_in_use - before.heap_in_use,
            after.commit_charge - before.commit_charge, after.gdi_objects - before.gdi_objects};
}

}  // namespace benchmark
