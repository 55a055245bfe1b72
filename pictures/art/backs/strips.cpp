#include "../deck.h"
#include "designs.h"

namespace art {

namespace {

canvas without_row(const canvas& picture, int row) {
    canvas result(picture.width(), picture.height() - 1);
    result.draw(picture.cut(0, 0, picture.width(), row), 0, 0);
    result.draw(picture.cut(0, row + 1, picture.width(), picture.height() - row - 1), 0, row);
    return result;
}

}  // namespace

canvas cut_top_strip(const canvas& back, int) { return back.cut(0, 0, back.width(), 3); }

canvas cut_side_strip(const canvas& back, int design) {
    canvas strip = back.cut(0, 0, 2, back.height());
    const int above_bottom_frame = back.height() - 2;
    switch (design) {
        case backs::design::seashell:
            strip.set(1, above_bottom_frame, ink::black);
            return strip;
        case backs::design::fish:
        case backs::design::flowers:
        case backs::design::robot:
            // These backs keep one field colour all down the inner column, so
            // the strip, a row shorter, is the same column with one row less.
            return without_row(strip, above_bottom_frame);
        default:
            return strip;
    }
}

}  // namespace art
