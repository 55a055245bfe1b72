/*
 * Turns a picture_ref, a kind plus an element, into a file name, a resource number or a drawn
 * canvas. Each of the three functions switches on the kind and treats whatever is not a face, back
 * or top as a side strip. The element is not range-checked here, so callers should pass refs such
 * as all_pictures() builds.
 */
#include "picture_set.h"

#include "deck.h"
#include "picture_resources.h"

namespace art {

namespace res = trevalo::pictures;

std::vector<picture_ref> all_pictures() {
    std::vector<picture_ref> pictures;
    for (int index = 0; index < res::face_count; ++index) pictures.push_back({picture_kind::face, index});
    for (const auto kind : {picture_kind::back, picture_kind::top, picture_kind::side})
        for (int design = 0; design < res::design_count; ++design) pictures.push_back({kind, design});
    return pictures;
}

std::string file_name(picture_ref picture) {
    switch (picture.kind) {
    case picture_kind::face: {
        const std::string number = std::to_string(picture.element);
        // Pads to two digits: 7 gets one zero, 12 gets none. A longer number would make the
        // unsigned subtraction wrap round.
        return "face_" + std::string(2 - number.size(), '0') + number + ".bmp";
    }
    case picture_kind::back: return "back_" + std::to_string(picture.element) + ".bmp";
    case picture_kind::top: return "top_" + std::to_string(picture.element) + ".bmp";
    default: return "side_" + std::to_string(picture.element) + ".bmp";
    }
}

int resource_id(picture_ref picture) {
    switch (picture.kind) {
    case picture_kind::face: return res::face_resource_base + picture.element;
    case picture_kind::back: return res::back_resource_base + picture.element;
    case picture_kind::top: return res::top_resource_base + picture.element;
    default: return res::side_resource_base + picture.element;
    }
}

canvas draw_picture(picture_ref picture) {
    switch (picture.kind) {
    case picture_kind::face: return draw_face(picture.element);
    case picture_kind::back: return draw_back(picture.element);
    // The whole back is drawn afresh for each strip, then cut.
    case picture_kind::top: return cut_top_strip(draw_back(picture.element), picture.element);
    default: return cut_side_strip(draw_back(picture.element), picture.element);
    }
}

}  // namespace art
