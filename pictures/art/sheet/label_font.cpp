/*
 * Sets a line of text as a canvas in two passes over the letters: the first adds up the widths,
 * the second copies the '#' pixels in the chosen colour. Both look glyphs up in the same table and
 * advance by glyph width plus one, and they must keep doing so, or letters would run past the
 * canvas and be clipped.
 */
#include "label_font.h"

#include <stdexcept>
#include <string>

namespace art {

namespace {

// One letter as rows of '#' for ink and '_' for blank. All rows of a glyph must be as long as the
// first, because that one alone sets the width used to read the others.
struct glyph {
    char letter;
    const char* rows[label_height];
};

// Three columns where three will do; M and W need five to stay apart from
// N and V.
constexpr glyph glyphs[] = {
    {' ', {"__", "__", "__", "__", "__"}},
    {'0', {"###", "#_#", "#_#", "#_#", "###"}},
    {'1', {"_#_", "##_", "_#_", "_#_", "###"}},
    {'2', {"##_", "__#", "_#_", "#__", "###"}},
    {'3', {"##_", "__#", "_#_", "__#", "##_"}},
    {'4', {"#_#", "#_#", "###", "__#", "__#"}},
    {'5', {"###", "#__", "##_", "__#", "##_"}},
    {'6', {"_##", "#__", "###", "#_#", "###"}},
    {'7', {"###", "__#", "_#_", "_#_", "_#_"}},
    {'8', {"###", "#_#", "###", "#_#", "###"}},
    {'9', {"###", "#_#", "###", "__#", "##_"}},
    {'A', {"_#_", "#_#", "###", "#_#", "#_#"}},
    {'B', {"##_", "#_#", "##_", "#_#", "##_"}},
    {'C', {"_##", "#__", "#__", "#__", "_##"}},
    {'D', {"##_", "#_#", "#_#", "#_#", "##_"}},
    {'E', {"###", "#__", "##_", "#__", "###"}},
    {'F', {"###", "#__", "##_", "#__", "#__"}},
    {'G', {"_##", "#__", "#_#", "#_#", "_##"}},
    {'H', {"#_#", "#_#", "###", "#_#", "#_#"}},
    {'I', {"###", "_#_", "_#_", "_#_", "###"}},
    {'J', {"__#", "__#", "__#", "#_#", "_#_"}},
    {'K', {"#_#", "#_#", "##_", "#_#", "#_#"}},
    {'L', {"#__", "#__", "#__", "#__", "###"}},
    {'M', {"#___#", "##_##", "#_#_#", "#___#", "#___#"}},
    {'N', {"#__#", "##_#", "#_##", "#__#", "#__#"}},
    {'O', {"_#_", "#_#", "#_#", "#_#", "_#_"}},
    {'P', {"##_", "#_#", "##_", "#__", "#__"}},
    {'Q', {"_#_", "#_#", "#_#", "#_#", "_##"}},
    {'R', {"##_", "#_#", "##_", "#_#", "#_#"}},
    {'S', {"_##", "#__", "_#_", "__#", "##_"}},
    {'T', {"###", "_#_", "_#_", "_#_", "_#_"}},
    {'U', {"#_#", "#_#", "#_#", "#_#", "###"}},
    {'V', {"#_#", "#_#", "#_#", "#_#", "_#_"}},
    {'W', {"#___#", "#___#", "#_#_#", "##_##", "#___#"}},
    {'X', {"#_#", "#_#", "_#_", "#_#", "#_#"}},
    {'Y', {"#_#", "#_#", "_#_", "_#_", "_#_"}},
    {'Z', {"###", "__#", "_#_", "#__", "###"}},
};

// Matches exactly, so a small letter throws like any other character without a glyph.
const glyph& glyph_of(char letter) {
    for (const auto& g : glyphs)
        if (g.letter == letter) return g;
    throw std::invalid_argument(std::string("no glyph for '") + letter + "'");
}

int glyph_width(const glyph& g) { return static_cast<int>(std::string_view(g.rows[0]).size()); }

}  // namespace

canvas label(std::string_view text, char colour) {
    int width = 0;
    // An unknown character throws here, before anything is drawn.
    for (const char letter : text) width += glyph_width(glyph_of(letter)) + 1;
    // Drops the gap after the last letter: "M1" adds up to 6 + 4 = 10 and gets 9 columns. Empty
    // text asks for width 0, not -1.
    canvas result(width > 0 ? width - 1 : 0, label_height, ink::transparent);
    int x = 0;
    for (const char letter : text) {
        const glyph& g = glyph_of(letter);
        for (int y = 0; y < label_height; ++y)
            for (int col = 0; col < glyph_width(g); ++col)
                if (g.rows[y][col] == '#') result.set(x + col, y, colour);
        // The space is two columns wide, so words stand four blank columns apart, counting the gap
        // on either side.
        x += glyph_width(g) + 1;
    }
    return result;
}

}  // namespace art
