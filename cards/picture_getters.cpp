#include "cards/picture_getters.h"

#include "server/runtime/automation_error.h"
#include "server/runtime/error_object.h"
#include "server/runtime/strings.h"
#include "server/runtime/variant.h"

namespace trevalo {

namespace {

// The library's own error, the one refusal it makes.
constexpr HRESULT only_52_cards_number = static_cast<HRESULT>(0x80047D90);
constexpr runtime::constant_bstr only_52_cards_description(L"Only 52 cards in a deck");

// Element lookup and hand-out: a new IPictureDisp reference to the element's
// picture, which the store keeps.
runtime::com_ptr<IPictureDisp> picture_of(const frmCards& store, picture_array_id id, short number) {
    IPictureDisp* element = nullptr;
    const HRESULT found = store.array(id).element(number, element);
    if (FAILED(found)) runtime::check(found, nullptr);
    return runtime::com_ptr<IPictureDisp>::copy(element);
}

[[noreturn]] void refuse_card() {
    const auto error = runtime::current_error_object();
    runtime::unique_variant description;
    V_VT(&description.get()) = VT_BSTR;
    V_BSTR(&description.get()) = runtime::unique_bstr::copy(only_52_cards_description.get()).detach();
    VARIANT omitted;
    runtime::unique_variant::make_missing(omitted);
    runtime::check(error->raise(only_52_cards_number, omitted, description.get(), omitted, omitted),
                   static_cast<ISupportErrorInfo*>(error.get()));
    // The raise always answers a failure; should it ever not, the refusal
    // still must not end in success.
    runtime::raise(only_52_cards_number);
}

}  // namespace

runtime::com_ptr<IPictureDisp> design_picture(picture_array_id array, short design) {
    const frmCards& store = obtain_picture_store();
    return picture_of(store, array, design);
}

runtime::com_ptr<IPictureDisp> face_picture(short index) {
    if (!(index >= 0 && index <= 51)) refuse_card();
    const frmCards& store = obtain_picture_store();
    return picture_of(store, picture_array_id::imgCard, index);
}

}  // namespace trevalo
