// What the process holds now, as the platform lets it be counted: for tests
// that look for leaks and for the benchmark's memory figures.
#pragma once

#include <windows.h>

#include <cstddef>

namespace testing_support {

// Busy blocks of every process heap.
std::size_t heap_bytes_in_use();

// Private pages committed in the address space: DIB section bits and thread
// stacks as well as the heaps.
std::size_t committed_private_bytes();

// The platform's commit charge: PagefileUsage rather than PrivateUsage, since
// Windows gives both the same value and Wine only the first.
std::size_t commit_charge();

// GDI objects of the process; under Wine, which reports none, counted in
// its handle table.
unsigned gdi_objects();

}  // namespace testing_support
