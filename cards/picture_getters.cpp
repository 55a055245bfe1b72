#include "cards/picture_getters.h"

#include "server/runtime/automation_error.h"

namespace trevalo {

// Until the picture store is part of the library, every picture request
// fails with a clear automation error.
runtime::com_ptr<IPictureDisp> design_picture(design_array, short) {
    throw runtime::automation_error(E_NOTIMPL, L"Card pictures are not available yet");
}

runtime::com_ptr<IPictureDisp> face_picture(short) {
    throw runtime::automation_error(E_NOTIMPL, L"Card pictures are not available yet");
}

}  // namespace trevalo
