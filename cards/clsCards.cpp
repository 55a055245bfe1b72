/*
 * Joins the COM methods of the card object to the code that does their work. Each method hands its
 * steps to method_frame, which turns what they raise into an HRESULT, so the steps can simply
 * return or raise. The design stored by one setter selects the picture in three of the getters,
 * while card faces and names depend on their index alone.
 */
#include "cards/clsCards.h"

#include "cards/card_naming.h"
#include "cards/method_frame.h"
#include "cards/picture_getters.h"
#include "server/runtime/narrowing.h"

namespace trevalo {

runtime::com_ptr<IUnknown> clsCards::create() {
    // The cast settles which interface pointer is handed over as the object's IUnknown.
    return runtime::com_ptr<IUnknown>::attach(static_cast<_clsCards*>(new clsCards));
}

HRESULT STDMETHODCALLTYPE clsCards::SetCardStyle(CardStyle* style) {
    return method_frame(self(), [&] {
        // Reading and narrowing both come before the assignment, so if either raises, the earlier
        // design stays in place.
        back_design_ = runtime::narrow_to_i16(read_input(style));
    });
}

HRESULT STDMETHODCALLTYPE clsCards::SetCardBack(IPictureDisp** result) {
    return method_frame(self(), result,
                        [&] { return design_picture(picture_array_id::imgBack, back_design_); });
}

HRESULT STDMETHODCALLTYPE clsCards::SetCardTop(IPictureDisp** result) {
    return method_frame(self(), result,
                        [&] { return design_picture(picture_array_id::imgTop, back_design_); });
}

HRESULT STDMETHODCALLTYPE clsCards::SetCardSide(IPictureDisp** result) {
    return method_frame(self(), result,
                        [&] { return design_picture(picture_array_id::imgSide, back_design_); });
}

HRESULT STDMETHODCALLTYPE clsCards::SetCardImage(short* index, IPictureDisp** result) {
    // The index is read inside the steps, after the frame has emptied the result, so a null index
    // still leaves a null picture.
    return method_frame(self(), result, [&] { return face_picture(read_input(index)); });
}

HRESULT STDMETHODCALLTYPE clsCards::GetCardSuit(short* x, BSTR* result) {
    return method_frame(self(), result, [&] { return card_naming::suit_name(read_input(x)); });
}

HRESULT STDMETHODCALLTYPE clsCards::GetCardValue(short* x, BSTR* result) {
    return method_frame(self(), result, [&] { return card_naming::rank_name(read_input(x)); });
}

}  // namespace trevalo
