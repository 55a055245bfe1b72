// The picture store: all 76 pictures of one apartment in four arrays,
// built whole on the apartment's first picture request and never changed
// after.
#pragma once

#include <windows.h>
#include <ocidl.h>

#include <vector>

#include "server/runtime/apartment_storage.h"
#include "server/runtime/com_ptr.h"
#include "server/runtime/counted_object.h"
#include "server/runtime/library_description.h"

namespace trevalo {

// One array of pictures, numbered from 0 without a gap. Arrays and their
// elements are lent, not counted: the store keeps them for the apartment's
// life, and a count would be most of what a quick picture request costs.
class picture_array {
public:
    explicit picture_array(std::vector<runtime::com_ptr<IPictureDisp>> elements)
        : elements_(std::move(elements)) {}

    // The element's picture; a number the array lacks answers "subscript
    // out of range" and leaves `element` null.
    HRESULT element(short number, IPictureDisp*& element) const noexcept;

private:
    // Each picture is asked for its IPictureDisp once, as the store is
    // built, so that a hand-out is one added reference.
    std::vector<runtime::com_ptr<IPictureDisp>> elements_;
};

// Identifiers of the four arrays.
enum class picture_array_id : int { imgTop = 1, imgSide = 2, imgBack = 3, imgCard = 4 };

class frmCards final : public runtime::counted_object {
public:
    // Private to the library: never served to clients, never registered.
    static const runtime::class_description description;

    const picture_array& imgTop() const { return arrays_[0]; }
    const picture_array& imgSide() const { return arrays_[1]; }
    const picture_array& imgBack() const { return arrays_[2]; }
    const picture_array& imgCard() const { return arrays_[3]; }
    const picture_array& array(picture_array_id id) const;

    // Builds the whole store, or throws and leaves nothing behind.
    frmCards();

private:
    const picture_array arrays_[4];
};

// The apartment slot that holds the store.
inline constexpr int picture_store_slot = 0;

// The calling apartment's store, built if the apartment has none yet. The
// caller borrows it: the apartment's slot keeps the one reference.
inline frmCards& obtain_picture_store() {
    IUnknown& store =
        runtime::apartment_data::current().obtain(picture_store_slot, frmCards::description);
    return static_cast<frmCards&>(store);
}

}  // namespace trevalo
