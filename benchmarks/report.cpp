/*
 * Lays out a table as text and formats the figures in its cells. Printing goes over the table
 * twice: once to find the width of each column, then to write the padded rows. The format
 * functions know nothing of the layout and return plain strings.
 */
#include "benchmarks/report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace benchmark {

namespace {

std::string formatted(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

void print_row(const table_row& row, const std::vector<std::size_t>& widths) {
    // A row may be shorter than the headings but not longer, since `widths` has one entry for each
    // heading.
    for (std::size_t column = 0; column < row.size(); ++column) {
        // The first column reads as text, the others as figures.
        const int width = static_cast<int>(widths[column]);
        if (column == 0)
            std::printf("%-*s", width, row[column].c_str());
        else
            std::printf("  %*s", width, row[column].c_str());
    }
    std::printf("\n");
}

}  // namespace

void print(const table& shown) {
    std::vector<std::size_t> widths(shown.headings.size(), 0);
    const auto widen = [&widths](const table_row& row) {
        for (std::size_t column = 0; column < row.size() && column < widths.size(); ++column)
            widths[column] = std::max(widths[column], row[column].size());
    };
    widen(shown.headings);
    for (const table_row& row : shown.rows) widen(row);

    std::printf("\n%s\n", shown.title.c_str());
    print_row(shown.headings, widths);
    std::size_t total = 0;
    for (std::size_t width : widths) total += width + 2;
    // Each column was counted with a gap of two, but the first has none before it: widths 10 and 6
    // add up to 20, and the line is 18 long. The table needs at least one heading.
    std::printf("%s\n", std::string(total - 2, '-').c_str());
    for (const table_row& row : shown.rows) print_row(row, widths);
    for (const std::string& note : shown.notes) std::printf("  %s\n", note.c_str());
}

std::string duration_text(double seconds) {
    // The unit is chosen so that small figures keep their digits: 0.0000025 seconds becomes 2.50
    // us.
    if (seconds < 1e-6) return formatted("%.1f ns", seconds * 1e9);
    if (seconds < 1e-3) return formatted("%.2f us", seconds * 1e6);
    return formatted("%.2f ms", seconds * 1e3);
}

std::string bytes_text(double bytes, bool signed_text) {
    const long long whole = std::llround(bytes);
    // The sign is left out until the end, so that the separators are placed by digits alone.
    std::string digits = std::to_string(whole < 0 ? -whole : whole);
    // Works from the right, so an insertion does not shift the places still to come: 1234567
    // becomes 1234,567 and then 1,234,567.
    for (int position = static_cast<int>(digits.size()) - 3; position > 0; position -= 3)
        digits.insert(static_cast<std::size_t>(position), ",");
    const char* sign = whole < 0 ? "-" : (signed_text ? "+" : "");
    return sign + digits + " B";
}

std::string ratio_text(double ratio) { return formatted("%.2fx", ratio); }

table_row figure_headings() { return {"figure", "measured", "floor", "ratio", "target", "result"}; }

table_row duration_row(const std::string& figure, double measured, double floor, double target_ratio) {
    // The floor must not be zero. The verdict uses the unrounded ratio, so 1.504 against a target
    // of 1.5 prints as 1.50x and is still a MISS.
    const double ratio = measured / floor;
    return {figure,
            duration_text(measured),
            duration_text(floor),
            ratio_text(ratio),
            "<= " + ratio_text(target_ratio),
            verdict(ratio <= target_ratio)};
}

std::string verdict(std::optional<bool> met) {
    if (!met) return "-";
    return *met ? "PASS" : "MISS";
}

}  // namespace benchmark
