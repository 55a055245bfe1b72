/*
 * Fills the picture store and answers requests for its arrays and elements. create_store, reached
 * through the class description, runs the constructor, which loads all four arrays in full. From
 * then on array and element only look things up and lend what they find.
 */
#include "pictures/frmCards.h"

#include "pictures/picture_loading.h"
#include "pictures/picture_resources.h"
#include "server/runtime/automation_error.h"
#include "server/runtime/interface_cast.h"
#include "server/runtime/module.h"

namespace trevalo {

namespace {

// Element n is resource resource_base + n: base 3000 with count 8 reads 3000 to 3007. If one load
// throws, the vector releases the pictures gathered so far.
picture_array load_array(int resource_base, int count) {
    std::vector<runtime::com_ptr<IPictureDisp>> elements;
    elements.reserve(count);
    for (int n = 0; n < count; ++n) {
        const auto picture = pictures::load_picture(runtime::module_handle(), resource_base + n);
        elements.push_back(runtime::cast<IPictureDisp>(picture.get()));
    }
    return picture_array(std::move(elements));
}

runtime::com_ptr<IUnknown> create_store() {
    return runtime::com_ptr<IUnknown>::attach(new frmCards);
}

}  // namespace

const runtime::class_description frmCards::description = {L"frmCards", false, &create_store};

HRESULT picture_array::element(short number, IPictureDisp*& element) const noexcept {
    element = nullptr;
    if (number < 0 || static_cast<std::size_t>(number) >= elements_.size())
        return runtime::error_subscript_out_of_range;
    element = elements_[number].get();
    return S_OK;
}

// The order must match the accessors: imgTop, imgSide, imgBack and imgCard read arrays_[0] to
// arrays_[3].
frmCards::frmCards()
    : arrays_{
          load_array(pictures::top_resource_base, pictures::design_count),
          load_array(pictures::side_resource_base, pictures::design_count),
          load_array(pictures::back_resource_base, pictures::design_count),
          load_array(pictures::face_resource_base, pictures::face_count),
      } {}

const picture_array& frmCards::array(picture_array_id id) const {
    switch (id) {
    case picture_array_id::imgTop: return imgTop();
    case picture_array_id::imgSide: return imgSide();
    case picture_array_id::imgBack: return imgBack();
    case picture_array_id::imgCard: return imgCard();
    }
    // Reached only when a number outside 1 to 4 was cast to the enumeration.
    runtime::raise(E_INVALIDARG);
}

}  // namespace trevalo
