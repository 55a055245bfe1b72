#include "designs.h"
#include "shapes.h"

namespace art::backs {

namespace {

// The palm's crown, fronds arching out from the knot where they meet the
// trunk; G is the shade on their undersides.
constexpr const char* crown = R"(
______________________________________________
_________ggggg________________________________
______ggggggggggg_____________ggggg___________
_____ggggGGggggggg_________gggggggggggg_______
____ggGGGGGGGGggggg_______gggggggGGggggg______
___gGGGGG_G_GGGGGggg_____gggggGGGGGGGGggg_____
__ggGG_G_____GGGGGggg___gggGGGGG_G_GGGGGgg____
__gGG_________G_GGGggg_gggGGGG_____G_G_GGgg___
_ggG__________gggggg####gggGGG_G________GGgg__
_gG__________gggggggg##ggggggggg_________GGg__
ggG________gggggggggg##Ggggggggggg________GGg_
gG________ggggGGGGGGGG##GGGGGGGGgggg_______GGg
gG______gggGgGGGGGGGGG##GGGGGGGGGgGggg______Gg
G______gggGGGGG_G_GGG_##_GGG_G_GGGGGggg______G
______ggGGG_G_____G_G_##_G_G_____G_GGGgg______
_____ggGGGG_____________________GG_GGGGgg_____
_____gGGG_G______________________G__GGGGg_____
____ggGG_____________________________GGGgg____
____gGG________________________________GGg____
___ggG__________________________________GGg___
___gGG__________________________________GGg___
___gG____________________________________Gg___
__ggG____________________________________GGg__
__gG______________________________________Gg__
__gG______________________________________Gg__
__G________________________________________G__
)";
constexpr swatch crown_shades[] = {{'G', checker(ink::green, ink::black)}};
constexpr point crown_at{1, 12};
constexpr point knot{crown_at.x + 22, crown_at.y + 10};

constexpr int horizon = 53, sea_shallows = 60;

// The shore runs a little higher on the left, where the palm stands.
int shore(int x) { return 68 + x / 12; }

void sky(canvas& back) {
    fill_disc(back, 58, 0, 15, checker(ink::yellow, ink::cyan));
    fill_disc(back, 58, 0, 12, flat(ink::yellow));
}

void sea_and_land(canvas& back) {
    fill_region(back, [](int, int y) { return y >= horizon; }, checker(ink::blue, ink::cyan));
    fill_region(back, [](int, int y) { return y >= sea_shallows; }, dots(ink::cyan, ink::blue));
    // Low hills far off along the horizon.
    fill_region(
        back,
        [](int x, int y) {
            const int rise = (x > 30 && x < 52) ? (x < 41 ? x - 30 : 52 - x) / 3 : 0;
            return y >= horizon - rise && y < horizon + 2;
        },
        checker3(ink::black, ink::blue, ink::magenta));
    // Surf along the water's edge, then the sand.
    fill_region(back, [](int x, int y) { return y >= shore(x) - 2; }, checker(ink::white, ink::cyan));
    fill_region(back, [](int x, int y) { return y >= shore(x); }, checker(ink::yellow, ink::white));
}

// The trunk bows down to the lower left, ringed where the old fronds fell.
void trunk(canvas& back) {
    for (int y = knot.y; y < card_height - 1; ++y) {
        const int drop = y - knot.y;
        const int x = knot.x - drop * drop / 340;
        const int width = 5 + drop / 30;
        const bool ring = y % 4 == 0;
        fill_rect(back, x - width / 2, y, width, 1,
                  ring ? checker(ink::black, ink::red) : checker3(ink::yellow, ink::red, ink::black));
        back.set(x - width / 2, y, ink::black);
    }
}

}  // namespace

canvas draw_tropic() {
    canvas back(card_width, card_height, ink::cyan);
    sky(back);
    sea_and_land(back);
    trunk(back);
    paint(back, crown, crown_shades, crown_at.x, crown_at.y);
    // Coconuts hanging under the knot.
    for (const point nut : {point{knot.x - 2, knot.y + 2}, point{knot.x + 1, knot.y + 3}})
        fill_rect(back, nut.x, nut.y, 2, 2, checker(ink::red, ink::black));
    close_frame(back);
    return back;
}

}  // namespace art::backs
