// The records through which a library tells the runtime what it is: its
// classes, how it is threaded and what registration writes. The library keeps
// one constant description; everything here is served from it.
#pragma once

#include <windows.h>

#include <span>

#include "server/runtime/com_ptr.h"

namespace runtime {

enum class threading_model { apartment };

// One class of the library's class list.
struct class_description {
    const wchar_t* name;
    bool creatable;  // false: private to the library, never served to clients
    // Makes one new object holding its first reference. Throws.
    com_ptr<IUnknown> (*create)();
};

enum class creation_mode : int { private_class = 0, creatable = 2 };

// What registration writes for one class.
struct object_record {
    const wchar_t* class_name;
    const wchar_t* description;  // none: null
    creation_mode mode;
    int object_number;  // its entry in the class list
    const GUID* class_id;
    const GUID* default_interface;
    const GUID* events_interface;  // none: null
    DWORD misc_status;             // plain classes: 0, no toolbox picture, icon or designer
};

struct registration_description {
    const wchar_t* library_name;
    const wchar_t* help_directory;  // relative to the DLL's own folder
    const wchar_t* description;     // none: null
    const GUID* library_id;
    LCID type_library_locale;
    WORD major_version;
    WORD minor_version;
    std::span<const object_record> objects;
};

struct library_description {
    const wchar_t* name;
    LCID locale;
    threading_model threading;
    int thread_count;
    void (*startup)();  // none: null
    std::span<const class_description> classes;
    const registration_description& registration;
};

}  // namespace runtime
