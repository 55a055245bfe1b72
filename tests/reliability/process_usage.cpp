#include "reliability/process_usage.h"

#include <psapi.h>

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "reliability/platform.h"

namespace reliability {

namespace {

std::size_t heap_bytes() {
    std::vector<HANDLE> heaps(GetProcessHeaps(0, nullptr) + 16);
    heaps.resize(GetProcessHeaps(static_cast<DWORD>(heaps.size()), heaps.data()));
    std::size_t total = 0;
    for (HANDLE heap : heaps) {
        if (!HeapLock(heap)) continue;
        PROCESS_HEAP_ENTRY entry{};
        while (HeapWalk(heap, &entry))
            if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) total += entry.cbData;
        HeapUnlock(heap);
    }
    return total;
}

std::size_t committed_bytes() {
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters)) return 0;
    return counters.PagefileUsage;
}

// Wine answers GetGuiResources with 0; its GDI handles carry the table slot
// in their low word and accept a zero high word for any generation, so the
// slots can be counted instead.
unsigned gdi_objects() {
    if (const DWORD reported = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS)) return reported;
    if (!running_under_wine()) return 0;
    unsigned count = 0;
    for (UINT_PTR slot = 1; slot <= 0xFFFF; ++slot)
        if (GetObjectType(reinterpret_cast<HGDIOBJ>(slot))) ++count;
    return count;
}

}  // namespace

process_usage current_usage() { return {heap_bytes(), committed_bytes(), gdi_objects()}; }

std::ostream& operator<<(std::ostream& out, const process_usage& usage) {
    return out << "heap " << usage.heap_bytes << " B, committed " << usage.committed_bytes
               << " B, GDI objects " << usage.gdi_objects;
}

void expect_no_growth(const process_usage& baseline, const process_usage& now) {
    EXPECT_LE(now.heap_bytes, baseline.heap_bytes + heap_noise_bytes)
        << "from " << baseline << " to " << now;
    EXPECT_LE(now.committed_bytes, baseline.committed_bytes + committed_noise_bytes)
        << "from " << baseline << " to " << now;
    EXPECT_LE(now.gdi_objects, baseline.gdi_objects) << "from " << baseline << " to " << now;
}

}  // namespace reliability
