/*
 * Recolours pixels on a copy of a sign while testing for ink on the untouched original.
 */
#include "accents.h"

namespace art {

namespace {

bool is_ink(const canvas& sign, int x, int y) {
    return sign.contains(x, y) && sign.at(x, y) != ink::transparent;
}

}  // namespace

canvas with_magenta_edge(const canvas& sign) {
    canvas lit = sign;
    // Each row stops at its first inked pixel from the left, and blank rows stay blank. A sign 9
    // rows high is scanned in rows 0 to 6.
    for (int y = 0; y <= sign.height() * 2 / 3; ++y)
        for (int x = 0; x < sign.width(); ++x)
            if (is_ink(sign, x, y)) {
                lit.set(x, y, ink::magenta);
                break;
            }
    return lit;
}

canvas with_cyan_foot(const canvas& sign) {
    canvas footed = sign;
    const int y = sign.height() - 1;
    int first = -1, last = -1;
    for (int x = 0; x < sign.width(); ++x)
        if (is_ink(sign, x, y)) {
            if (first < 0) first = x;
            last = x;
        }
    footed.set(first, y, ink::cyan);
    footed.set(last, y, ink::cyan);
    return footed;
}

}  // namespace art
