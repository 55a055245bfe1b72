// What a handed-out picture is made of, read through IPicture.
#pragma once

#include <windows.h>
#include <ocidl.h>

#include "reliability/card_rules.h"

namespace reliability {

// Null when the picture has no bitmap.
HBITMAP bitmap_of(IPictureDisp* picture);

// Of the picture's bitmap; zero when there is none.
picture_size size_of(IPictureDisp* picture);

}  // namespace reliability
