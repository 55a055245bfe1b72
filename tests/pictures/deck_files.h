// The 76 files as the build generated them, found the way the DLL's
// resource script finds them: by resource id in pictures.rc.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "canvas.h"
#include "picture_set.h"

namespace picture_checks {

struct deck_picture {
    art::picture_kind kind;
    int element;
    int resource_id;
    std::string file;  // as pictures.rc names it; empty when it names none
    std::vector<std::uint8_t> bytes;
    art::canvas pixels{0, 0};

    std::string label() const;  // "face 26", "side 5": for failure messages
};

// Faces 0 to 51, then backs, top strips and side strips 0 to 7; read once.
const std::vector<deck_picture>& deck();

const deck_picture& face(int index);
const deck_picture& back(int design);
const deck_picture& top_strip(int design);
const deck_picture& side_strip(int design);

// The lines of the generated pictures.rc.
std::vector<std::string> resource_script();

}  // namespace picture_checks
