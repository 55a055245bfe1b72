#include "ace_of_spades.h"
#include "accents.h"
#include "card_index.h"
#include "corner_index.h"
#include "deck.h"
#include "pip_layout.h"
#include "suit_signs.h"

namespace art {

namespace {

// The ace of diamonds is one pixel narrower than every other face.
int face_width(int index) {
    const bool ace_of_diamonds = suit_of(index) == suit::diamonds && rank_of(index) == ace;
    return ace_of_diamonds ? card_width - 1 : card_width;
}

canvas blank_face(int index) {
    canvas face(face_width(index), card_height, ink::white);
    face.frame_rect(0, 0, face.width(), face.height(), ink::black);
    return face;
}

void draw_spot_body(canvas& face, int index) {
    if (index == 0) {
        face.draw_centred(large_spade(), 36, 44);
        return;
    }
    const canvas upright = pip(suit_of(index));
    const canvas turned = upright.turned();
    for (const point centre : pip_centres(index))
        face.draw_centred(centre.y >= first_turned_pip_row ? turned : upright, centre.x, centre.y);
}

// The figure panel, its two half figures, and a pip in the corner beside
// each head: the right for jacks and queens, the left for kings.
void draw_court_body(canvas& face, int index) {
    constexpr int panel_left = 12, panel_top = 11, panel_width = 47, panel_height = 74;
    face.frame_rect(panel_left, panel_top, panel_width, panel_height, ink::black);
    const canvas figure = draw_court_figure(index);
    face.draw(figure, panel_left + 1, panel_top + 1);
    face.draw(figure.turned(), panel_left + 1, panel_top + 1 + figure_height);

    const suit s = suit_of(index);
    const canvas upright = is_red(s) ? with_magenta_edge(pip(s)) : pip(s);
    constexpr int pip_box = 15;
    const int box_left = rank_of(index) == king ? 14 : 42;
    constexpr int box_top = 13;
    // The pips sit on clean white whatever the figure reaches into.
    face.fill_rect(box_left, box_top, pip_box, pip_box, ink::white);
    face.draw_centred(upright, box_left + pip_box / 2, box_top + pip_box / 2);
    const int turned_left = face.width() - box_left - pip_box;
    const int turned_top = face.height() - box_top - pip_box;
    face.fill_rect(turned_left, turned_top, pip_box, pip_box, ink::white);
    face.draw_centred(upright.turned(), turned_left + pip_box / 2, turned_top + pip_box / 2);
}

}  // namespace

canvas draw_face(int index) {
    canvas face = blank_face(index);
    if (is_court(rank_of(index)))
        draw_court_body(face, index);
    else
        draw_spot_body(face, index);
    draw_corner_indexes(face, index);
    return face;
}

}  // namespace art
