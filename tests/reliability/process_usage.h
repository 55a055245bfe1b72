// What the process holds now, for tests that look for leaks: heap memory,
// committed memory and GDI objects.
#pragma once

#include <windows.h>

#include <cstddef>
#include <iosfwd>

namespace reliability {

struct process_usage {
    std::size_t heap_bytes = 0;       // busy blocks of every process heap
    std::size_t committed_bytes = 0;  // PagefileUsage
    unsigned gdi_objects = 0;
};

process_usage current_usage();

std::ostream& operator<<(std::ostream& out, const process_usage& usage);

// Noise the platform's own caches make, beyond which growth is a leak.
inline constexpr std::size_t heap_noise_bytes = 64 * 1024;
inline constexpr std::size_t committed_noise_bytes = 2 * 1024 * 1024;

// Growth from `baseline` to `now` beyond noise, as a gtest assertion.
void expect_no_growth(const process_usage& baseline, const process_usage& now);

}  // namespace reliability
