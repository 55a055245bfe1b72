// What one apartment's store costs in memory, and what the DLL weighs
// beside the pictures it carries.
#pragma once

#include "benchmarks/report.h"

namespace benchmark {

// The DLL may be at most this much larger than its pictures.
inline constexpr double dll_target_overhead = 100 * 1024;

table store_memory_table();
table dll_size_table();

}  // namespace benchmark
