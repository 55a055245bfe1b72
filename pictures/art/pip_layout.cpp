#include "pip_layout.h"

#include "card_index.h"

namespace art {

namespace {

constexpr int left = 22, middle = 35, right = 48;
constexpr int top = 17, bottom = 78;

std::vector<point> corners() { return {{left, top}, {right, top}, {left, bottom}, {right, bottom}}; }

std::vector<point> four_pairs() {
    return {{left, top}, {right, top}, {left, 38}, {right, 38},
            {left, 57}, {right, 57}, {left, bottom}, {right, bottom}};
}

std::vector<point> with(std::vector<point> pips, std::initializer_list<point> more) {
    pips.insert(pips.end(), more);
    return pips;
}

}  // namespace

std::vector<point> pip_centres(int index) {
    const suit s = suit_of(index);
    switch (rank_of(index)) {
    case ace:
        if (s == suit::spades) return {};
        // The ace of diamonds is one pixel narrower than the rest of the deck.
        return {{s == suit::diamonds ? 35 : 36, 48}};
    case 1: return {{middle, top}, {middle, bottom}};
    case 2: return {{middle, top}, {middle, 48}, {middle, bottom}};
    case 3: return corners();
    case 4: return with(corners(), {{middle, 47}});
    case 5: return with(corners(), {{left, 47}, {right, 47}});
    case 6: return with(corners(), {{left, 47}, {right, 47}, {middle, 33}});
    case 7:
        // This deck's one exception to its own grid, kept on purpose: the
        // eight of diamonds stands in five rows.
        if (s == suit::diamonds)
            return {{left, top}, {right, top}, {middle, 33}, {left, 47},
                    {right, 47}, {middle, 62}, {left, bottom}, {right, bottom}};
        return four_pairs();
    case 8: return with(four_pairs(), {{middle, 47}});
    default: return with(four_pairs(), {{middle, 27}, {middle, 68}});
    }
}

}  // namespace art
