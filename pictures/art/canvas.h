// A picture being drawn: a grid of palette characters, so that no colour
// outside the deck's nine can ever be written, and pixel maps in the source
// read as pictures.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace art {

// The nine colours, one character each. `transparent` is not a colour: in a
// pixel map it leaves whatever lies beneath untouched.
namespace ink {
constexpr char white = '.';
constexpr char black = '#';
constexpr char grey = '-';
constexpr char red = 'r';
constexpr char green = 'g';
constexpr char blue = 'b';
constexpr char yellow = 'y';
constexpr char cyan = 'c';
constexpr char magenta = 'm';
constexpr char transparent = '_';
}  // namespace ink

struct rgb {
    std::uint8_t r, g, b;
    bool operator==(const rgb&) const = default;
};

bool is_colour(char c);
// Throws std::invalid_argument for anything but one of the nine colours.
rgb colour_of(char c);

class canvas {
public:
    canvas(int width, int height, char fill = ink::white);

    // Parses a pixel map written as text: one line a row, all rows of equal
    // width; a leading newline (as a raw string literal starts) is skipped.
    static canvas from_text(std::string_view text);

    int width() const { return width_; }
    int height() const { return height_; }

    char at(int x, int y) const;
    // Writes outside the canvas are clipped, so shapes may run off an edge.
    void set(int x, int y, char c);
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    void fill_rect(int x, int y, int w, int h, char c);
    // One-pixel outline of the rectangle.
    void frame_rect(int x, int y, int w, int h, char c);
    // Draws `shape` with its top-left corner at (x, y); transparent pixels
    // leave the canvas as it was.
    void draw(const canvas& shape, int x, int y);
    // Draws `shape` centred on (cx, cy); an even size puts the extra pixel
    // right of and below the centre.
    void draw_centred(const canvas& shape, int cx, int cy);
    // Replaces every pixel of colour `from` with `to`.
    void recolour(char from, char to);

    canvas turned() const;     // rotated by 180 degrees
    canvas mirrored() const;   // flipped left to right
    canvas flipped() const;    // flipped top to bottom
    canvas cut(int x, int y, int w, int h) const;

    bool operator==(const canvas&) const = default;

private:
    int width_;
    int height_;
    std::vector<char> pixels_;
};

}  // namespace art
