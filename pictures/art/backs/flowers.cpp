#include "designs.h"
#include "shapes.h"

namespace art::backs {

namespace {

// A leaf growing up and to the right from the stem, its midrib in black;
// leaves on the other side are its mirror image.
constexpr const char* leaf = R"(
_________g
______gggg
____gggg#g
__gggg##gg
_ggg##ggg_
gg##gggg__
##gggg____
_ggg______
)";

// A yellow bud capped in red, on its stalk.
constexpr const char* bud = R"(
__r__
_rrr_
rrrrr
yyyyy
yyyyy
gyyyg
_ggg_
__g__
__g__
)";

// How far a stem swings from its line, every two rows over one full wave
// of 48 rows.
constexpr int sway[] = {0, 1, 2, 3, 3, 4, 4, 4, 4, 3, 3, 2, 1, 0, -1, -2, -3, -3, -4, -4, -4, -3, -3, -2};
constexpr int sway_steps = sizeof sway / sizeof sway[0];

struct vine {
    int x;      // the line the stem swings about
    int phase;  // where along the wave it starts, in steps of two rows
};

constexpr vine vines[] = {{12, 0}, {35, 8}, {58, 16}};
constexpr int leaf_spacing = 8;
// Which of a stem's leaves carry a bud beside them: four on each vine,
// twelve in all.
constexpr int bud_every = 3;

int stem_x(const vine& v, int y) { return v.x + sway[(v.phase + y / 2) % sway_steps]; }

// The inner column along the left edge stays field blue, so a leaf there
// turns to the stem's other side.
constexpr int clear_of_edge = 2;

void grow(canvas& back, const vine& v, int first_leaf) {
    for (int y = 1; y < card_height - 1; ++y) {
        back.set(stem_x(v, y), y, ink::green);
        back.set(stem_x(v, y) + 1, y, ink::green);
    }
    const canvas right_leaf = canvas::from_text(leaf);
    const canvas left_leaf = right_leaf.mirrored();
    const canvas one_bud = canvas::from_text(bud);
    int count = 0;
    for (int y = first_leaf; y < card_height; y += leaf_spacing, ++count) {
        const int x = stem_x(v, y);
        bool to_the_right = count % 2 == 0;
        if (!to_the_right && x - left_leaf.width() < clear_of_edge) to_the_right = true;
        const int leaf_x = to_the_right ? x + 2 : x - left_leaf.width();
        const canvas& grown = to_the_right ? right_leaf : left_leaf;
        // Now and then a leaf hangs down instead, so the rows do not march.
        if (count % 4 == 3)
            back.draw(grown.flipped(), leaf_x, y);
        else
            back.draw(grown, leaf_x, y - grown.height() + 1);
        if (count % bud_every == 1) {
            // The bud stands on the side away from the leaf.
            const int bud_x = to_the_right ? x - one_bud.width() + 1 : x + 1;
            if (bud_x >= clear_of_edge) back.draw(one_bud, bud_x, y - one_bud.height() - 1);
        }
    }
}

// Single white specks over the blue, on a fixed scatter rather than at
// random, so that every build draws the same back.
void sprinkle(canvas& back) {
    for (int y = 3; y < card_height - 2; y += 6)
        for (int x = 3 + (y * 5) % 7; x < card_width - 2; x += 8)
            if (back.at(x, y) == ink::blue && back.at(x + 1, y) == ink::blue &&
                back.at(x - 1, y) == ink::blue)
                back.set(x, y, ink::white);
}

}  // namespace

canvas draw_flowers() {
    canvas back(card_width, card_height, ink::blue);
    int first_leaf = 6;
    for (const auto& v : vines) {
        grow(back, v, first_leaf);
        first_leaf += 3;
    }
    sprinkle(back);
    close_frame(back);
    return back;
}

}  // namespace art::backs
