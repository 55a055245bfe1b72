#include "designs.h"
#include "shapes.h"

namespace art::backs {

canvas draw_seashell() {
    canvas back(card_width, card_height, ink::black);
    fill_rect(back, 1, 1, 34, 30, checker(ink::yellow, ink::black));
    fill_rect(back, 1, 31, 34, 64, checker(ink::red, ink::black));
    fill_rect(back, 35, 1, 35, 30, dots(ink::black, ink::blue));
    fill_rect(back, 35, 31, 35, 40, checker3(ink::black, ink::green, ink::cyan));
    fill_rect(back, 35, 71, 35, 12, checker(ink::yellow, ink::black));
    fill_rect(back, 20, 83, 50, 12, dots(ink::black, ink::blue));
    back.set(1, 94, ink::red);
    // The shell: whorls narrowing to the tip at the top.
    for (int y = 4; y < 92; ++y) {
        const int half = 2 + (y - 4) * 16 / 88;
        const int whorl = (y - 4) % 12;
        const mixture band = whorl < 3   ? checker(ink::black, ink::red)
                             : whorl < 7 ? checker(ink::white, ink::yellow)
                                         : checker3(ink::white, ink::magenta, ink::yellow);
        fill_rect(back, 35 - half, y, 2 * half + 1, 1, band);
    }
    close_frame(back);
    return back;
}

}  // namespace art::backs
