/*
 * Takes independent snapshots of the process's heap blocks, private pages, commit charge and GDI
 * objects. Nothing is kept between calls, so a caller compares two readings itself.
 */
#include "support/process_measures.h"

#include <psapi.h>

#include <vector>

#include "support/platform.h"

namespace testing_support {

std::size_t heap_bytes_in_use() {
    // Room for 16 more heaps than counted, as others may be created before the second call fills
    // the list.
    std::vector<HANDLE> heaps(GetProcessHeaps(0, nullptr) + 16);
    heaps.resize(GetProcessHeaps(static_cast<DWORD>(heaps.size()), heaps.data()));
    std::size_t total = 0;
    for (HANDLE heap : heaps) {
        if (!HeapLock(heap)) continue;
        // HeapWalk starts at the heap's beginning only if the entry is zeroed, then continues from
        // it.
        PROCESS_HEAP_ENTRY entry{};
        while (HeapWalk(heap, &entry))
            if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) total += entry.cbData;
        HeapUnlock(heap);
    }
    return total;
}

std::size_t committed_private_bytes() {
    std::size_t total = 0;
    MEMORY_BASIC_INFORMATION region;
    // Steps from region to region until VirtualQuery fails past the last address it can describe.
    for (auto* address = static_cast<const BYTE*>(nullptr);
         VirtualQuery(address, &region, sizeof region) == sizeof region;
         address = static_cast<const BYTE*>(region.BaseAddress) + region.RegionSize) {
        if (region.State == MEM_COMMIT && region.Type == MEM_PRIVATE) total += region.RegionSize;
    }
    return total;
}

std::size_t commit_charge() {
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters)) return 0;
    return counters.PagefileUsage;
}

// Wine's GDI handles carry the table slot in their low word and accept a
// zero high word for any generation, so the slots can be counted.
unsigned gdi_objects() {
    if (const DWORD reported = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS)) return reported;
    if (!running_under_wine()) return 0;
    unsigned count = 0;
    // Slot 0 is skipped, as it would be the null handle.
    for (UINT_PTR slot = 1; slot <= 0xFFFF; ++slot)
        if (GetObjectType(reinterpret_cast<HGDIOBJ>(slot))) ++count;
    return count;
}

}  // namespace testing_support
