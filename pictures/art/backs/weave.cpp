#include <string_view>

#include "designs.h"
#include "shapes.h"

namespace art::backs {

namespace {

constexpr int margin = 2;
constexpr int pitch = 8;  // a bar of two pixels and six pixels to the next
// Where the first bar of each direction lies inside the black field, chosen
// so that the black border left at the field's edges is even on each side.
constexpr int first_upright = 3;
constexpr int first_crossing = 4;

// The colours of successive bars, repeating.
constexpr std::string_view upright_colours = "bbc";
constexpr std::string_view crossing_colours = "yyg";

struct field {
    int left, top, right, bottom;  // inclusive
};

// Which bar of a direction covers position `along`, if any: its number, and
// whether `along` falls on its colour (0 or 1 from the bar's start) or on
// its outline (one before, or two after).
struct bar_hit {
    int number = -1;
    bool colour = false;
    bool outline = false;
};

bar_hit hit(int along, int first) {
    const int offset = along - first;
    const int number = (offset + 1 + pitch) / pitch - 1;  // outline leads by one
    const int within = offset - number * pitch;
    if (number < 0) return {};
    if (within == 0 || within == 1) return {number, true, false};
    if (within == -1 || within == 2) return {number, false, true};
    return {};
}

char colour_at(const field& f, int x, int y) {
    const bar_hit up = hit(x - f.left, first_upright);
    const bar_hit across = hit(y - f.top, first_crossing);
    const char up_colour = up.number < 0 ? ink::black
                                         : upright_colours[up.number % upright_colours.size()];
    const char across_colour =
        across.number < 0 ? ink::black : crossing_colours[across.number % crossing_colours.size()];
    // Over and under by turns, as a plain weave.
    const bool upright_on_top = (up.number + across.number) % 2 == 0;

    if (up.colour && across.colour) return upright_on_top ? up_colour : across_colour;
    if (up.colour) return across.outline && !upright_on_top ? ink::black : up_colour;
    if (across.colour) return up.outline && upright_on_top ? ink::black : across_colour;
    if (up.outline || across.outline) return ink::black;
    // One red pixel in each hole of the lattice.
    const int hole_x = (x - f.left - first_upright) % pitch;
    const int hole_y = (y - f.top - first_crossing) % pitch;
    return hole_x == 4 && hole_y == 4 ? ink::red : ink::black;
}

}  // namespace

canvas draw_weave() {
    canvas back(card_width, card_height, ink::white);
    const int inset = 1 + margin;
    const field f{inset, inset, card_width - 1 - inset, card_height - 1 - inset};
    for (int y = f.top; y <= f.bottom; ++y)
        for (int x = f.left; x <= f.right; ++x) back.set(x, y, colour_at(f, x, y));
    for (const point corner : {point{f.left, f.top}, point{f.right, f.top},
                               point{f.left, f.bottom}, point{f.right, f.bottom}})
        back.set(corner.x, corner.y, ink::white);
    close_frame(back);
    return back;
}

}  // namespace art::backs
