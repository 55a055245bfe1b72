// One apartment's picture store: how long building it takes, beside the
// platform's OleLoadPicture route to the same 76 pictures.
#pragma once

#include "benchmarks/report.h"

namespace benchmark {

// The store is built in at most this share of the OleLoadPicture route's time.
inline constexpr double store_target_ratio = 0.5;

table_row store_build_row();

}  // namespace benchmark
