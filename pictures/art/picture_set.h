// The 76 pictures of the deck as one list: what each is called on disk,
// which resource carries it, and how it is drawn.
#pragma once

#include <string>
#include <vector>

#include "canvas.h"

namespace art {

enum class picture_kind { face, back, top, side };

struct picture_ref {
    picture_kind kind;
    int element;  // card index for faces, back design otherwise
};

// Faces 0 to 51, then backs, top strips and side strips 0 to 7.
std::vector<picture_ref> all_pictures();

// "face_07.bmp", "back_3.bmp", "top_3.bmp", "side_3.bmp".
std::string file_name(picture_ref picture);

int resource_id(picture_ref picture);

canvas draw_picture(picture_ref picture);

}  // namespace art
