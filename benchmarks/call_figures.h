// Calls of the seven methods, early-bound through the virtual table and
// late-bound through IDispatch::Invoke, each beside the same call on the
// benchmark's floor object.
#pragma once

#include <windows.h>
#include <oaidl.h>

#include <vector>

#include "benchmarks/report.h"
#include "cards/card_interface.h"

namespace benchmark {

// The card every call names: index 12, the king of spades.
inline constexpr short card_index = 12;

// Both objects in the calling apartment, `cards` with its store built.
std::vector<table_row> early_bound_rows(trevalo::_clsCards& cards, trevalo::_clsCards& floor);
std::vector<table_row> late_bound_rows(IDispatch& cards, IDispatch& floor);

// Calls within this ratio of their floor meet the target.
inline constexpr double call_target_ratio = 1.5;

}  // namespace benchmark
