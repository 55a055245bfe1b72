// Lays all 76 pictures out on one PNG at three times their size, each with
// its label, for people to look the deck over. Not part of the DLL.
#include <fstream>
#include <iostream>
#include <string>

#include "deck.h"
#include "label_font.h"
#include "picture_set.h"
#include "png.h"

namespace {

using art::canvas;
using art::picture_kind;

constexpr int scale = 3;
constexpr int label_scale = 2;
constexpr int margin = 18;
constexpr int label_space = art::label_height * label_scale + 6;
constexpr int cell_width = art::card_width * scale + margin;
constexpr int card_cell_height = label_space + art::card_height * scale + margin;
constexpr int strip_cell_height = label_space + 3 * scale + margin;
// Light enough for black labels, dark enough that white card fields stand
// out, and no colour of the deck.
constexpr art::rgb ground{0xB4, 0xB4, 0xAC};

const char* const suit_names[] = {"SPADES", "CLUBS", "DIAMONDS", "HEARTS"};
const char* const rank_names[] = {"ACE", "2", "3", "4", "5", "6", "7", "8", "9", "10", "JACK", "QUEEN", "KING"};
const char* const design_names[] = {"CASTLE", "FISH", "FLOWERS", "WEAVE", "HAND", "ROBOT", "SEASHELL", "TROPIC"};

std::string label_of(art::picture_ref picture) {
    const std::string n = std::to_string(picture.element);
    switch (picture.kind) {
    case picture_kind::face:
        return n + " " + suit_names[picture.element / 13] + " " + rank_names[picture.element % 13];
    case picture_kind::back: return "BACK " + n + " " + design_names[picture.element];
    case picture_kind::top: return "TOP " + n;
    default: return "SIDE " + n;
    }
}

void draw_scaled(canvas& sheet, const canvas& picture, int left, int top, int times) {
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.at(x, y) != art::ink::transparent)
                sheet.fill_rect(left + x * times, top + y * times, times, times, picture.at(x, y));
}

// Faces a suit to a row; then the backs, and beneath each back its top
// strip and its side strip.
struct place {
    int column, top;
};

place place_of(art::picture_ref picture) {
    const int backs_top = 4 * card_cell_height;
    switch (picture.kind) {
    case picture_kind::face: return {picture.element % 13, picture.element / 13 * card_cell_height};
    case picture_kind::back: return {picture.element, backs_top};
    case picture_kind::top: return {picture.element, backs_top + card_cell_height};
    default: return {picture.element, backs_top + card_cell_height + strip_cell_height};
    }
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const std::string output = argc > 1 ? argv[1] : "contact-sheet.png";
        canvas sheet(margin + 13 * cell_width, margin + 6 * card_cell_height + strip_cell_height,
                     art::ink::transparent);
        for (const auto picture : art::all_pictures()) {
            const place at = place_of(picture);
            const int left = margin + at.column * cell_width;
            const int top = margin + at.top;
            draw_scaled(sheet, art::label(label_of(picture), art::ink::black), left, top, label_scale);
            draw_scaled(sheet, art::draw_picture(picture), left, top + label_space, scale);
        }
        const auto png = art::encode_png(sheet, 1, ground);
        std::ofstream out(output, std::ios::binary);
        out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        if (!out) throw std::runtime_error("cannot write " + output);
        return 0;
    } catch (const std::exception& failure) {
        std::cerr << "make_contact_sheet: " << failure.what() << '\n';
        return 1;
    }
}
