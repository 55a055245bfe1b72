// What the rules say about a face, by card index, and the places on a face
// the rules speak of.
#pragma once

#include "canvas.h"

namespace picture_checks {

inline int suit_number(int index) { return index / 13; }  // spades, clubs, diamonds, hearts
inline int rank_number(int index) { return index % 13; }  // ace, 2 to 10, jack, queen, king
inline bool is_red_card(int index) { return suit_number(index) >= 2; }
inline bool is_court_card(int index) { return rank_number(index) >= 10; }
inline char suit_colour(int index) { return is_red_card(index) ? 'r' : '#'; }

struct box {
    int left, top, right, bottom;  // inclusive

    bool holds(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
    // The same box after the face's half turn.
    box turned(int face_width) const {
        return {face_width - 1 - right, 95 - bottom, face_width - 1 - left, 95 - top};
    }
};

// The upper-left corner index: the rank sign above row 18, the suit sign
// from there down. On court cards it ends before the figure panel.
inline box rank_sign_area(int index) { return {1, 1, is_court_card(index) ? 11 : 13, 17}; }
inline box suit_sign_area(int index) { return {1, 18, is_court_card(index) ? 11 : 13, 30}; }
inline box corner_area(int index) { return {0, 0, is_court_card(index) ? 11 : 13, 30}; }

inline constexpr box figure_panel{12, 11, 58, 84};
// The upper panel pip: beside the head, right for jacks and queens, left for
// kings.
inline box panel_pip_area(int index) {
    return rank_number(index) == 12 ? box{14, 13, 28, 27} : box{42, 13, 56, 27};
}

}  // namespace picture_checks
