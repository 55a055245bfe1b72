// The four picture getters' own steps.
#pragma once

#include <windows.h>
#include <ocidl.h>

#include "pictures/frmCards.h"
#include "server/runtime/com_ptr.h"

namespace trevalo {

// The picture of `design` in one of the design arrays of the apartment's
// picture store (imgBack, imgTop or imgSide); a design without a picture is
// an automation error.
runtime::com_ptr<IPictureDisp> design_picture(picture_array_id array, short design);

// The face of the card `index`; anything outside 0 to 51 is refused with the
// library's own error.
runtime::com_ptr<IPictureDisp> face_picture(short index);

}  // namespace trevalo
