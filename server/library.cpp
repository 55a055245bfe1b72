/*
 * Describes the library to the object runtime in constant tables. library ties together the
 * classes, the registration data and the threading model, and the exports other than DllMain pass
 * it on with their calls. clsCards stands in both tables, while frmCards is listed only among the
 * classes, so the registration data does not mention it.
 */
#include "server/library.h"

#include "cards/clsCards.h"
#include "pictures/frmCards.h"
#include "server/identifiers.h"

namespace trevalo {

namespace {

// The flag is true for clsCards, which clients create, and false for frmCards, which stays
// private.
const runtime::class_description classes[] = {
    {class_name, true, &clsCards::create},
    frmCards::description,
};

constexpr runtime::object_record objects[] = {{
    .class_name = class_name,
    .description = nullptr,
    .mode = runtime::creation_mode::creatable,
    .object_number = 0,
    .class_id = &CLSID_clsCards,
    .default_interface = &IID__clsCards,
    .events_interface = nullptr,
    .misc_status = 0,
}};

// The help file sits beside the DLL.
constexpr runtime::registration_description registration = {
    .library_name = library_name,
    .help_directory = L"",
    .description = nullptr,
    .library_id = &LIBID_Trevalo,
    .type_library_locale = 0,
    .major_version = 2,
    .minor_version = 0,
    .objects = objects,
};

}  // namespace

const runtime::library_description library = {
    .name = library_name,
    .locale = 0x0409,
    .threading = runtime::threading_model::apartment,
    .thread_count = 1,
    .startup = nullptr,
    .classes = classes,
    .registration = registration,
};

}  // namespace trevalo
