#include "designs.h"
#include "shapes.h"

namespace art::backs {

namespace {

constexpr mixture skin = checker3(ink::white, ink::red, ink::yellow);

void card(canvas& back, std::span<const point> corners) {
    fill_polygon(back, corners, flat(ink::black));
    const point inner[] = {{corners[0].x + 1, corners[0].y + 1},
                           {corners[1].x - 1, corners[1].y + 1},
                           {corners[2].x - 1, corners[2].y - 1},
                           {corners[3].x + 1, corners[3].y - 1}};
    fill_polygon(back, inner, flat(ink::white));
}

}  // namespace

canvas draw_hand() {
    canvas back(card_width, card_height, ink::yellow);
    const point sleeve[] = {{1, 70}, {20, 52}, {40, 72}, {22, 95}, {1, 95}};
    fill_polygon(back, sleeve, flat(ink::blue));
    fill_region(back, [](int x, int y) { return (x + y) % 12 < 3 && y > 52 && x + y > 71 && x - y < -32 + 40; }, flat(ink::red));
    const point cuff[] = {{20, 52}, {26, 46}, {46, 66}, {40, 72}};
    fill_polygon(back, cuff, flat(ink::white));
    const point arm[] = {{26, 48}, {64, 1}, {70, 1}, {70, 20}, {44, 64}};
    fill_polygon(back, arm, skin);
    const point c1[] = {{20, 1}, {46, 1}, {44, 30}, {18, 26}};
    const point c2[] = {{34, 1}, {60, 1}, {56, 22}, {32, 20}};
    const point c3[] = {{46, 1}, {70, 1}, {70, 16}, {44, 12}};
    card(back, c1);
    card(back, c2);
    card(back, c3);
    close_frame(back);
    return back;
}

}  // namespace art::backs
