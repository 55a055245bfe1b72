#include "designs.h"
#include "shapes.h"

namespace art::backs {

namespace {

constexpr int centre = card_width / 2;
constexpr int apex = 2;

// Sutures, where one whorl sits on the next, from the apex down, each
// whorl a little taller than the one above; the last whorl, the body whorl,
// runs on to the foot of the shell.
constexpr int sutures[] = {6, 10, 15, 21, 28, 36, 45, 55, 66};
constexpr int foot = card_height - 2;

// The body whorl's half width, row by row from its suture to the foot:
// swelling round, then drawing in to the canal at the bottom.
constexpr int body_profile[] = {19, 20, 21, 22, 22, 23, 23, 23, 23, 23, 23, 22, 22, 21, 21,
                                20, 19, 18, 17, 16, 15, 13, 12, 10, 9,  7,  6,  4,  3,  2, 1};

// Sutures slope down to the right, following the spiral.
int along_spiral(int x, int y) { return y - (x - centre) / 4; }

struct whorl_place {
    int top;     // its upper suture on the spiral
    int height;  // to the next suture
};

whorl_place whorl_at(int spiral_y) {
    int top = apex;
    for (int s : sutures) {
        if (spiral_y < s) return {top, s - top};
        top = s;
    }
    return {top, foot - top};
}

// The spire's outline is a cone, each whorl bulging out a little between
// its sutures.
int half_width(int y) {
    if (y < apex || y > foot) return -1;
    if (y >= sutures[8]) return body_profile[y - sutures[8]];
    const whorl_place w = whorl_at(y);
    const int cone = 1 + (y - apex) * 18 / (sutures[8] - apex);
    const int into = y - w.top;
    const int bulge = into * (w.height - into) * 4 / (w.height * w.height);
    return cone + bulge;
}

mixture shell_shade(int x, int y) {
    const int w = half_width(y);
    // Across the shell, -8 at its left edge to 8 at its right; the light
    // comes from the upper left.
    const int u = (x - centre) * 8 / (w > 0 ? w : 1);
    const int spiral_y = along_spiral(x, y);
    const whorl_place place = whorl_at(spiral_y);
    const int below = spiral_y - place.top;
    if (below == 0 && y > apex) return flat(ink::black);
    if (below == 1 || u >= 7) return checker(ink::black, ink::red);
    if (u <= -7) return checker(ink::red, ink::yellow);
    if (u <= -4) return checker(ink::yellow, ink::white);
    if (u <= -1) return below == 2 ? checker(ink::yellow, ink::white) : flat(ink::white);
    if (u <= 2) return checker3(ink::white, ink::magenta, ink::yellow);
    if (u <= 4) return checker(ink::yellow, ink::red);
    return checker3(ink::red, ink::black, ink::magenta);
}

constexpr point aperture_middle{centre + 8, 80};

// The aperture opens on the body whorl's right, its pink inside framed by
// a pale lip.
void aperture(canvas& back) {
    fill_region(back, [](int x, int y) { return in_ellipse(x, y, aperture_middle, 8, 11); },
                checker(ink::white, ink::yellow));
    fill_region(back, [](int x, int y) { return in_ellipse(x, y, aperture_middle, 6, 9); },
                checker(ink::red, ink::magenta));
    fill_region(back, [](int x, int y) { return in_ellipse(x, y, aperture_middle, 6, 9) && x < aperture_middle.x - 2; },
                checker(ink::black, ink::red));
}

void ground(canvas& back) {
    // Red down the left side; its mixture leaves the pixel just inside the
    // bottom-left corner red, the one the side strip turns black.
    fill_region(back, [](int, int) { return true; }, checker(ink::black, ink::red));
    fill_region(back, [](int x, int y) { return x < centre && y < 32 - x / 2; },
                checker(ink::yellow, ink::black));
    fill_region(back, [](int x, int y) { return x >= centre && y < 24 + (x - centre) / 3; },
                dots(ink::black, ink::blue));
    fill_region(back, [](int x, int y) { return x >= centre && y >= 24 + (x - centre) / 3 && y < 44; },
                checker3(ink::black, ink::green, ink::cyan));
    fill_region(back, [](int x, int y) { return x >= centre && y >= 44 && y < 74 + (x - 50) / 3; },
                checker(ink::black, ink::green));
    fill_region(back, [](int x, int y) { return y >= 88 - (x - 8) / 8 && x >= 8 && x < 52; },
                dots(ink::black, ink::blue));
    fill_region(back, [](int x, int y) { return x >= 52 && y >= 74 + (x - 50) / 3; },
                checker(ink::yellow, ink::black));
}

}  // namespace

canvas draw_seashell() {
    canvas back(card_width, card_height, ink::black);
    ground(back);
    for (int y = apex; y <= foot; ++y) {
        const int w = half_width(y);
        for (int x = centre - w; x <= centre + w; ++x) back.set(x, y, shell_shade(x, y).at(x, y));
        back.set(centre - w - 1, y, ink::black);
        back.set(centre + w + 1, y, ink::black);
    }
    aperture(back);
    close_frame(back);
    return back;
}

}  // namespace art::backs
