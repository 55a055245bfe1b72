#include <cmath>

#include "designs.h"
#include "shapes.h"

namespace art::backs {

namespace {

// A leaf growing up and to the right from the stem, its midrib in black;
// leaves on the other side are its mirror image.
constexpr const char* leaf = R"(
____gggg
__ggg##g
_gg##ggg
gg#gggg_
g#ggg___
#gg_____
)";

// A yellow bud with its red cap, on a short stalk.
constexpr const char* bud = R"(
_rrr_
rrrrr
yyyyy
yyyyy
_yyy_
__g__
__g__
)";

struct vine {
    int x;       // where the stem swings about
    double phase;
};

constexpr vine vines[] = {{13, 0.0}, {35, 2.1}, {57, 4.2}};
constexpr double sway = 5.0, wavelength = 47.0;

int stem_x(const vine& v, int y) {
    return v.x + static_cast<int>(std::lround(sway * std::sin(v.phase + y * 6.2832 / wavelength)));
}

}  // namespace

canvas draw_flowers() {
    canvas back(card_width, card_height, ink::blue);
    // Scattered white specks, on a fixed pattern rather than at random, so
    // that the back is the same on every build.
    for (int y = 3; y < card_height - 2; y += 5)
        for (int x = 4 + (y * 7) % 6; x < card_width - 2; x += 9) back.set(x, y, ink::white);

    const canvas right_leaf = canvas::from_text(leaf);
    const canvas left_leaf = right_leaf.mirrored();
    const canvas one_bud = canvas::from_text(bud);
    int count = 0;
    for (const auto& v : vines) {
        for (int y = 1; y < card_height - 1; ++y) {
            const int x = stem_x(v, y);
            back.set(x, y, ink::green);
            back.set(x + 1, y, ink::green);
        }
        for (int y = 4 + count * 3; y < card_height - 4; y += 9, ++count) {
            const int x = stem_x(v, y);
            if (count % 2 == 0)
                back.draw(right_leaf, x + 2, y - 5);
            else
                back.draw(left_leaf, x - 8, y - 5);
            if (count % 3 == 1) back.draw(one_bud, count % 2 ? x + 4 : x - 7, y - 10);
        }
    }
    close_frame(back);
    return back;
}

}  // namespace art::backs
