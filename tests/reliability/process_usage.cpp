/*
 * Takes a snapshot of the process's memory and GDI objects, prints it, and compares two of them. A
 * test takes one before its work and one after.
 */
#include "reliability/process_usage.h"

#include <gtest/gtest.h>

#include <ostream>

#include "support/process_measures.h"

namespace reliability {

process_usage current_usage() {
    return {testing_support::heap_bytes_in_use(), testing_support::commit_charge(),
            testing_support::gdi_objects()};
}

std::ostream& operator<<(std::ostream& out, const process_usage& usage) {
    return out << "heap " << usage.heap_bytes << " B, committed " << usage.committed_bytes
               << " B, GDI objects " << usage.gdi_objects;
}

// The three checks don't stop each other, so one call can report several kinds of growth.
void expect_no_growth(const process_usage& baseline, const process_usage& now) {
    EXPECT_LE(now.heap_bytes, baseline.heap_bytes + heap_noise_bytes)
        << "from " << baseline << " to " << now;
    EXPECT_LE(now.committed_bytes, baseline.committed_bytes + committed_noise_bytes)
        << "from " << baseline << " to " << now;
    // GDI objects get no allowance: a single one more than in the baseline fails.
    EXPECT_LE(now.gdi_objects, baseline.gdi_objects) << "from " << baseline << " to " << now;
}

}  // namespace reliability
