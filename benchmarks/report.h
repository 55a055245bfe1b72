// The printed report: tables of text, and the few formats its cells use.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace benchmark {

using table_row = std::vector<std::string>;

struct table {
    std::string title;
    table_row headings;
    std::vector<table_row> rows;
    std::vector<std::string> notes;
};

void print(const table& shown);

std::string duration_text(double seconds);
// With a thousands separator; `signed_text` puts a plus before growth.
std::string bytes_text(double bytes, bool signed_text = false);
std::string ratio_text(double ratio);

// Headings of a table whose rows set a figure against its floor.
table_row figure_headings();

// A figure beside its floor, the ratio of the two, and whether the ratio
// stays within `target_ratio`.
table_row duration_row(const std::string& figure, double measured, double floor, double target_ratio);

// The verdict cell: PASS or MISS, or a dash without a target.
std::string verdict(std::optional<bool> met);

}  // namespace benchmark
