#include "designs.h"
#include "shapes.h"

namespace art::backs {

namespace {

constexpr int horizon = 50, shore = 67;

void palm(canvas& back) {
    // The trunk leans from the crown down to the lower left.
    for (int y = 20; y < card_height - 1; ++y) {
        const int x = 26 - (y - 20) * (y - 20) / 300 - (y - 20) / 5;
        fill_rect(back, x - 2, y, 5, 1, checker3(ink::yellow, ink::black, ink::red));
        back.set(x - 3, y, ink::black);
    }
    for (int i = 0; i < 5; ++i) {
        const point tip[] = {{2, 30}, {8, 12}, {30, 4}, {50, 16}, {52, 34}};
        const point crown{26, 20};
        const point mid{(crown.x + tip[i].x) / 2, (crown.y + tip[i].y) / 2 - 4};
        const point leaf[] = {crown, mid, tip[i], {mid.x, mid.y + 5}};
        fill_polygon(back, leaf, dots(ink::green, ink::black));
    }
}

}  // namespace

canvas draw_tropic() {
    canvas back(card_width, card_height, ink::cyan);
    fill_disc(back, 57, 2, 11, flat(ink::yellow));
    fill_rect(back, 1, horizon, 69, 3, checker3(ink::blue, ink::black, ink::magenta));
    fill_rect(back, 1, horizon + 3, 69, 7, checker(ink::blue, ink::cyan));
    fill_rect(back, 1, horizon + 10, 69, shore - horizon - 10, dots(ink::cyan, ink::blue));
    fill_rect(back, 1, shore, 69, card_height - shore, checker(ink::yellow, ink::white));
    palm(back);
    close_frame(back);
    return back;
}

}  // namespace art::backs
