/*
 * Keeps a picture as one character per pixel, row after row in a single array, with a palette to
 * turn characters into RGB. Writing is forgiving and reading is strict: set drops pixels outside
 * the canvas, so shapes clip at the edges, while at throws. from_text checks its characters, but
 * set and the fills store what they are given, so a bad one goes unnoticed until colour_of.
 */
#include "canvas.h"

#include <stdexcept>

namespace art {

namespace {

struct palette_entry {
    char key;
    rgb value;
};

constexpr palette_entry palette[] = {
    {ink::white, {0xFF, 0xFF, 0xFF}},  {ink::black, {0x00, 0x00, 0x00}},
    {ink::grey, {0x80, 0x80, 0x80}},   {ink::red, {0xFF, 0x00, 0x00}},
    {ink::green, {0x00, 0xFF, 0x00}},  {ink::blue, {0x00, 0x00, 0xFF}},
    {ink::yellow, {0xFF, 0xFF, 0x00}}, {ink::cyan, {0x00, 0xFF, 0xFF}},
    {ink::magenta, {0xFF, 0x00, 0xFF}},
};

}  // namespace

bool is_colour(char c) {
    for (const auto& entry : palette)
        if (entry.key == c) return true;
    return false;
}

rgb colour_of(char c) {
    // Transparent has no entry, so encode_bmp throws for a picture with a transparent pixel left
    // in it.
    for (const auto& entry : palette)
        if (entry.key == c) return entry.value;
    throw std::invalid_argument(std::string("not one of the nine colours: '") + c + "'");
}

canvas::canvas(int width, int height, char fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, fill) {
    if (width < 0 || height < 0) throw std::invalid_argument("negative canvas size");
}

canvas canvas::from_text(std::string_view text) {
    if (!text.empty() && text.front() == '\n') text.remove_prefix(1);
    std::vector<std::string_view> rows;
    // The rows are views into the text, not copies, and a final newline adds no empty row.
    while (!text.empty()) {
        const auto end = text.find('\n');
        rows.push_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    if (rows.empty()) return canvas(0, 0);
    const int width = static_cast<int>(rows.front().size());
    canvas result(width, static_cast<int>(rows.size()), ink::transparent);
    for (int y = 0; y < result.height_; ++y) {
        // The copy below indexes each row up to the first row's width, so a shorter row would be
        // read past its end.
        if (static_cast<int>(rows[y].size()) != width)
            throw std::invalid_argument("pixel map rows differ in width at row " + std::to_string(y));
        for (int x = 0; x < width; ++x) {
            const char c = rows[y][x];
            if (c != ink::transparent && !is_colour(c))
                throw std::invalid_argument(std::string("pixel map holds '") + c + "' at row " +
                                            std::to_string(y));
            result.pixels_[static_cast<std::size_t>(y) * width + x] = c;
        }
    }
    return result;
}

char canvas::at(int x, int y) const {
    if (!contains(x, y)) throw std::out_of_range("pixel outside the canvas");
    return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

void canvas::set(int x, int y, char c) {
    if (contains(x, y)) pixels_[static_cast<std::size_t>(y) * width_ + x] = c;
}

void canvas::fill_rect(int x, int y, int w, int h, char c) {
    for (int row = y; row < y + h; ++row)
        for (int col = x; col < x + w; ++col) set(col, row, c);
}

void canvas::frame_rect(int x, int y, int w, int h, char c) {
    fill_rect(x, y, w, 1, c);
    fill_rect(x, y + h - 1, w, 1, c);
    fill_rect(x, y, 1, h, c);
    fill_rect(x + w - 1, y, 1, h, c);
}

void canvas::draw(const canvas& shape, int x, int y) {
    for (int row = 0; row < shape.height_; ++row)
        for (int col = 0; col < shape.width_; ++col) {
            const char c = shape.pixels_[static_cast<std::size_t>(row) * shape.width_ + col];
            // Skipping transparent cells lets the picture beneath show through.
            if (c != ink::transparent) set(x + col, y + row, c);
        }
}

void canvas::draw_centred(const canvas& shape, int cx, int cy) {
    // Halving size - 1 puts the middle of an odd shape on (cx, cy): 9 wide starts at cx - 4. An
    // even one leans right and down: 4 wide covers cx - 1 to cx + 2.
    draw(shape, cx - (shape.width_ - 1) / 2, cy - (shape.height_ - 1) / 2);
}

void canvas::recolour(char from, char to) {
    for (auto& c : pixels_)
        if (c == from) c = to;
}

// Reversing both coordinates makes a half turn, so the size is unchanged and a second turn
// restores the picture.
canvas canvas::turned() const {
    canvas result(width_, height_);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) result.set(width_ - 1 - x, height_ - 1 - y, at(x, y));
    return result;
}

canvas canvas::mirrored() const {
    canvas result(width_, height_);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) result.set(width_ - 1 - x, y, at(x, y));
    return result;
}

canvas canvas::flipped() const {
    canvas result(width_, height_);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) result.set(x, height_ - 1 - y, at(x, y));
    return result;
}

// Reads through at, so a rectangle reaching even one pixel outside throws instead of being
// clipped. Transparent pixels are copied as they are.
canvas canvas::cut(int x, int y, int w, int h) const {
    canvas result(w, h);
    for (int row = 0; row < h; ++row)
        for (int col = 0; col < w; ++col) result.set(col, row, at(x + col, y + row));
    return result;
}

}  // namespace art
