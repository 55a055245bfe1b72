/*
 * Turns text maps and rectangles into shaded pixels by asking a mixture for its colour at each
 * picture coordinate. Map characters are looked up in the legend first and the palette second.
 * Anything else but transparent ends the drawing with an exception, and the pixels already set
 * stay painted.
 */
#include "mixture.h"

#include <stdexcept>
#include <string>

namespace art::backs {

namespace {

const mixture* find(std::span<const swatch> legend, char key) {
    for (const auto& entry : legend)
        if (entry.key == key) return &entry.mix;
    return nullptr;
}

}  // namespace

void paint(canvas& picture, std::string_view map, std::span<const swatch> legend, int x, int y) {
    if (!map.empty() && map.front() == '\n') map.remove_prefix(1);
    int row = 0;
    while (!map.empty()) {
        const auto end = map.find('\n');
        const auto line = map.substr(0, end);
        for (int col = 0; col < static_cast<int>(line.size()); ++col) {
            const char c = line[col];
            const int px = x + col;
            const int py = y + row;
            if (const mixture* mix = find(legend, c))
                picture.set(px, py, mix->at(px, py));
            else if (is_colour(c))
                picture.set(px, py, c);
            else if (c != ink::transparent)
                throw std::invalid_argument(std::string("shading map holds '") + c + "' at row " +
                                            std::to_string(row));
        }
        // The last row may lack a newline. Going on would compute npos + 1, which wraps to 0, and
        // the loop would never end.
        if (end == std::string_view::npos) break;
        map.remove_prefix(end + 1);
        ++row;
    }
}

void fill_rect(canvas& picture, int x, int y, int w, int h, const mixture& mix) {
    for (int py = y; py < y + h; ++py)
        for (int px = x; px < x + w; ++px) picture.set(px, py, mix.at(px, py));
}

}  // namespace art::backs
