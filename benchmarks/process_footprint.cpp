#include "benchmarks/process_footprint.h"

#include <windows.h>
#include <psapi.h>

#include <vector>

namespace benchmark {

namespace {

double committed_private_bytes() {
    double total = 0;
    MEMORY_BASIC_INFORMATION region;
    for (auto* address = static_cast<const BYTE*>(nullptr);
         VirtualQuery(address, &region, sizeof region) == sizeof region;
         address = static_cast<const BYTE*>(region.BaseAddress) + region.RegionSize) {
        if (region.State == MEM_COMMIT && region.Type == MEM_PRIVATE) total += region.RegionSize;
    }
    return total;
}

double heap_bytes_in_use() {
    std::vector<HANDLE> heaps(GetProcessHeaps(0, nullptr) + 16);
    heaps.resize(GetProcessHeaps(static_cast<DWORD>(heaps.size()), heaps.data()));
    double total = 0;
    for (HANDLE heap : heaps) {
        if (!HeapLock(heap)) continue;
        PROCESS_HEAP_ENTRY entry{};
        while (HeapWalk(heap, &entry))
            if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) total += entry.cbData;
        HeapUnlock(heap);
    }
    return total;
}

// PagefileUsage rather than PrivateUsage: Windows gives both the same
// value, Wine only the first.
double commit_charge() {
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters)) return 0;
    return static_cast<double>(counters.PagefileUsage);
}

}  // namespace

footprint process_footprint() {
    return {committed_private_bytes(), heap_bytes_in_use(), commit_charge(),
            static_cast<double>(GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS))};
}

bool gdi_objects_reported() { return GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS) != 0; }

footprint operator-(const footprint& after, const footprint& before) {
    return {after.committed_private - before.committed_private, after.heap_in_use - before.heap_in_use,
            after.commit_charge - before.commit_charge, after.gdi_objects - before.gdi_objects};
}

}  // namespace benchmark
