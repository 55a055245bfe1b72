#include <string_view>

#include "designs.h"
#include "shapes.h"

namespace art::backs {

namespace {

// The arm's line runs up to the right at a slope of 4 in 3, so that
// distances along and across it stay whole numbers (fifths of a pixel).
constexpr point elbow_cuff{27, 62};

struct arm_place {
    int along;   // towards the top right corner, in fifths of a pixel
    int across;  // towards the lower right
};

arm_place arm_at(int x, int y) {
    const int dx = x - elbow_cuff.x, dy = y - elbow_cuff.y;
    return {3 * dx - 4 * dy, 4 * dx + 3 * dy};
}

constexpr int fifths = 5;
constexpr int cuff_length = 9;

// The point `along` and `across` whole pixels from where the cuff begins.
point on_arm(int along, int across) {
    return {elbow_cuff.x + (3 * along + 4 * across) / fifths,
            elbow_cuff.y + (-4 * along + 3 * across) / fifths};
}

bool in_sleeve(int x, int y) {
    const arm_place p = arm_at(x, y);
    const int half = 12 * fifths - p.along / 6;
    return p.along < 0 && p.across * p.across <= half * half;
}

bool in_cuff(int x, int y) {
    const arm_place p = arm_at(x, y);
    const int half = 12 * fifths;
    return p.along >= 0 && p.along < cuff_length * fifths && p.across * p.across <= half * half;
}

bool in_forearm(int x, int y) {
    const arm_place p = arm_at(x, y);
    const int half = 8 * fifths - p.along / 40;
    return p.along >= cuff_length * fifths && p.across * p.across <= half * half;
}

// Bands across the sleeve, pixel by pixel across one repeat; the red is
// narrower, a piping between the broad bands.
constexpr std::string_view stripes = "bbbrr...yyy";

void sleeve(canvas& back) {
    // The offset keeps x - y from going negative.
    fill_outlined(back, in_sleeve,
                  [](int x, int y) { return stripes[(x - y + card_height) % stripes.size()]; });
}

constexpr const char* cross = R"(
_#_
###
_#_
)";

void cuff(canvas& back) {
    fill_outlined(back, in_cuff, [](int, int) { return ink::white; });
    const canvas mark = canvas::from_text(cross);
    for (const int across : {-5, 5}) {
        const point at = on_arm(cuff_length / 2, across);
        back.draw_centred(mark, at.x, at.y);
    }
}

constexpr mixture skin = checker3(ink::white, ink::red, ink::yellow);

void forearm(canvas& back) {
    fill_outlined(back, in_forearm, [](int x, int y) { return skin.at(x, y); });
}

// A playing card turned by an angle whose cosine and sine are c/h and s/h
// (whole numbers from a right triangle, so that no rounding creeps in),
// its top-left corner at `corner`; `marks` is drawn on it, turning with it.
struct card_pose {
    point corner;
    int c, s, h;
};

constexpr int card_w = 26, card_h = 38;

void playing_card(canvas& back, const card_pose& pose, const canvas& marks) {
    for (int y = 0; y < card_height; ++y)
        for (int x = 0; x < card_width; ++x) {
            const int dx = x - pose.corner.x, dy = y - pose.corner.y;
            // Into the card's own axes, scaled by h.
            const int u = dx * pose.c - dy * pose.s;
            const int v = dx * pose.s + dy * pose.c;
            if (u < 0 || v < 0 || u >= card_w * pose.h || v >= card_h * pose.h) continue;
            const bool edge = u < pose.h || v < pose.h || u >= (card_w - 1) * pose.h ||
                              v >= (card_h - 1) * pose.h;
            char ink_here = edge ? ink::black : ink::white;
            const int mx = u / pose.h, my = v / pose.h;
            if (!edge && mx < marks.width() && my < marks.height() &&
                marks.at(mx, my) != ink::transparent)
                ink_here = marks.at(mx, my);
            back.set(x, y, ink_here);
        }
}

constexpr const char* spade_card = R"(
__________________________
__#_______________________
_###______________________
#####_____________________
#####_____________________
_#_#______________________
__#_______________________
__________________________
__________________________
__________#_______________
_________###______________
________#####_____________
_______#######____________
______#########___________
______#########___________
______##_###_##___________
__________#_______________
_________###______________
)";

constexpr const char* heart_card = R"(
__________________________
_r_r______________________
rrrrr_____________________
rrrrr_____________________
_rrr______________________
__r_______________________
__________________________
__________________________
_________r_r_____r_r______
________rrrrr___rrrrr_____
________rrrrr___rrrrr_____
_________rrr_____rrr______
__________r_______r_______
__________________________
__________________________
__________________________
_____________r_r__________
____________rrrrr_________
____________rrrrr_________
_____________rrr__________
______________r___________
)";

constexpr const char* ace_of_clubs = R"(
__________________________
___#______________________
__#_#_____________________
__#_#_____________________
_#####____________________
_#___#____________________
_#___#____________________
__________________________
___#______________________
__###_____________________
_#_#_#____________________
_#####____________________
___#______________________
__###_____________________
__________________________
__________________________
____________###___________
___________#####__________
___________#####__________
________###_###_###_______
_______#############______
_______#############______
________###_###_###_______
____________###___________
___________#####__________
)";

void fan_of_cards(canvas& back) {
    playing_card(back, {{12, 12}, 4, 3, 5}, canvas::from_text(spade_card));
    playing_card(back, {{27, 3}, 12, 5, 13}, canvas::from_text(heart_card));
    playing_card(back, {{46, 4}, 1, 0, 1}, canvas::from_text(ace_of_clubs));
}

}  // namespace

canvas draw_hand() {
    canvas back(card_width, card_height, ink::yellow);
    fan_of_cards(back);
    forearm(back);
    cuff(back);
    sleeve(back);
    close_frame(back);
    return back;
}

}  // namespace art::backs
