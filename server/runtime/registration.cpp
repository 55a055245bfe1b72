/*
 * Writes and removes the library's registry entries. Registration expands the class_values
 * templates for each class, then registers the type library from the DLL itself. Removal deletes
 * the class_roots trees and then the type library, and it serves both unregister_server and the
 * rollback after an automation error in register_server. Both directions build their keys through
 * fields_of and expand, so they agree on the names.
 */
#include <windows.h>
#include <oleauto.h>

#include "server/runtime/automation_error.h"
#include "server/runtime/registry_key.h"
#include "server/runtime/server_entries.h"
#include "server/runtime/strings.h"
#include "server/runtime/type_library.h"

namespace runtime {

namespace {

unique_bstr guid_text(const GUID& id) {
    // The braced text takes 38 characters and a terminator, so 40 is enough.
    wchar_t text[40];
    StringFromGUID2(id, text, 40);
    return unique_bstr::copy(std::wstring_view(text));
}

// What one class's registration puts under HKEY_CLASSES_ROOT, as templates:
// %c stands for the class identifier, %p the programmatic identifier, %m the
// DLL's path and %l the library identifier. Unregistration removes each root
// key with all beneath it.
struct registry_value {
    const wchar_t* key;
    const wchar_t* name;  // null: the key's default value
    const wchar_t* data;
};

// InprocServer32 appears twice because each row writes one value; creating a key that exists just
// opens it. Each key must lie under one of class_roots, or unregistration would leave it behind.
constexpr registry_value class_values[] = {
    {L"CLSID\\%c", nullptr, L"%p"},
    {L"CLSID\\%c\\InprocServer32", nullptr, L"%m"},
    {L"CLSID\\%c\\InprocServer32", L"ThreadingModel", L"Apartment"},
    {L"CLSID\\%c\\ProgID", nullptr, L"%p"},
    {L"CLSID\\%c\\TypeLib", nullptr, L"%l"},
    {L"%p", nullptr, L"%p"},
    {L"%p\\CLSID", nullptr, L"%c"},
};

constexpr const wchar_t* class_roots[] = {L"CLSID\\%c", L"%p"};

struct class_fields {
    unique_bstr class_id, prog_id, module, library_id;

    // A template holds at most one field between two runs of plain text.
    unique_bstr expand(std::wstring_view pattern) const {
        // The pattern is split around the mark and its letter: "CLSID\%c\ProgID" becomes "CLSID\",
        // the class identifier and "\ProgID". A second mark would be copied as plain text, and a
        // mark must have a letter after it. Any letter other than c, p or m selects the library
        // identifier.
        const auto mark = pattern.find(L'%');
        if (mark == std::wstring_view::npos) return unique_bstr::copy(pattern);
        const unique_bstr* field = nullptr;
        switch (pattern[mark + 1]) {
        case L'c': field = &class_id; break;
        case L'p': field = &prog_id; break;
        case L'm': field = &module; break;
        default: field = &library_id; break;
        }
        return concat({pattern.substr(0, mark), field->view(), pattern.substr(mark + 2)});
    }
};

class_fields fields_of(const registration_description& registration, const object_record& record,
                       const unique_bstr& dll_path) {
    // The order here must follow the members of class_fields: class, programmatic identifier,
    // module, library.
    return {guid_text(*record.class_id),
            concat({registration.library_name, L".", record.class_name}),
            unique_bstr::copy(dll_path.get()), guid_text(*registration.library_id)};
}

void write(const class_fields& fields, const registry_value& value) {
    unique_hkey key;
    // Registry functions return Win32 codes, whose errors are positive and would pass for success
    // as an HRESULT, hence the conversion.
    check(HRESULT_FROM_WIN32(RegCreateKeyExW(HKEY_CLASSES_ROOT, fields.expand(value.key).get(), 0,
                                             nullptr, 0, KEY_SET_VALUE, nullptr, key.put(), nullptr)),
          nullptr);
    const unique_bstr data = fields.expand(value.data);
    // The size of a REG_SZ value is in bytes and includes the terminator: "Apartment" takes (9 +
    // 1) * 2 = 20.
    const auto bytes = static_cast<DWORD>((data.length() + 1) * sizeof(wchar_t));
    check(HRESULT_FROM_WIN32(RegSetValueExW(key.get(), value.name, 0, REG_SZ,
                                            reinterpret_cast<const BYTE*>(data.get()), bytes)),
          nullptr);
}

// A key that is already gone counts as removed.
HRESULT remove_tree(const unique_bstr& root) {
    const LSTATUS status = RegDeleteTreeW(HKEY_CLASSES_ROOT, root.get());
    // This lets unregistration be repeated, and lets the rollback run over classes that were never
    // written.
    if (status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND) return S_OK;
    return HRESULT_FROM_WIN32(status);
}

unique_bstr help_directory(const registration_description& registration, const unique_bstr& dll_path) {
    const std::wstring_view path = dll_path.view();
    // For "C:\app\server.dll" the folder is "C:\app", and a help directory of "help" gives
    // "C:\app\help". Without one the folder itself is used.
    const auto separator = path.find_last_of(L"\\/");
    const std::wstring_view folder = separator == std::wstring_view::npos ? std::wstring_view()
                                                                          : path.substr(0, separator);
    if (!registration.help_directory || !*registration.help_directory)
        return unique_bstr::copy(folder);
    return concat({folder, L"\\", registration.help_directory});
}

// Type library versions stand in the registry in hexadecimal.
std::wstring_view hex_text(WORD number, wchar_t (&buffer)[4]) {
    // Digits are written from the end: 26 gives "1a" and 0 gives "0". The largest WORD, ffff, just
    // fills the buffer. The view has no terminator and points into the caller's buffer, which must
    // outlive it.
    wchar_t* start = buffer + 4;
    do {
        *--start = L"0123456789abcdef"[number % 16];
        number /= 16;
    } while (number);
    return std::wstring_view(start, buffer + 4 - start);
}

bool type_library_registered(const registration_description& registration) {
    // Each part needs its own buffer, as both views are read in the same concat.
    wchar_t major[4], minor[4];
    const unique_bstr key =
        concat({L"TypeLib\\", guid_text(*registration.library_id).view(), L"\\",
                hex_text(registration.major_version, major), L".",
                hex_text(registration.minor_version, minor)});
    unique_hkey opened;
    return RegOpenKeyExW(HKEY_CLASSES_ROOT, key.get(), 0, KEY_READ, opened.put()) == ERROR_SUCCESS;
}

HRESULT remove_registration(const registration_description& registration,
                            const unique_bstr& dll_path) {
    // A failure does not stop the removal: the remaining keys are still tried, and the last
    // failure is the one returned.
    HRESULT outcome = S_OK;
    for (const auto& record : registration.objects) {
        const class_fields fields = fields_of(registration, record, dll_path);
        for (const auto* root : class_roots)
            if (const HRESULT removed = remove_tree(fields.expand(root)); FAILED(removed))
                outcome = removed;
    }
    // Asked first, because the platform's answer for a library that is not
    // registered differs from one version to the next.
    if (!type_library_registered(registration)) return outcome;
    const HRESULT library_removed =
        UnRegisterTypeLib(*registration.library_id, registration.major_version,
                          registration.minor_version, registration.type_library_locale, SYS_WIN32);
    if (FAILED(library_removed)) outcome = library_removed;
    return outcome;
}

}  // namespace

HRESULT register_server(storage_words, const library_description& library) {
    const auto& registration = library.registration;
    // Declared outside the try block so that the handler can tell whether the path was found;
    // before that nothing has been written.
    unique_bstr dll_path;
    try {
        dll_path = type_library::module_path();
        for (const auto& record : registration.objects) {
            const class_fields fields = fields_of(registration, record, dll_path);
            for (const auto& value : class_values) write(fields, value);
        }

        com_ptr<ITypeLib> type_lib;
        // REGKIND_NONE loads the library without registering it, leaving that to RegisterTypeLib,
        // which also takes the help directory.
        check(LoadTypeLibEx(dll_path.get(), REGKIND_NONE, type_lib.put()), nullptr);
        const unique_bstr help = help_directory(registration, dll_path);
        check(RegisterTypeLib(type_lib.get(), dll_path.get(), help.get()), nullptr);
        return S_OK;
    } catch (const automation_error& error) {
        // Leave nothing half-registered behind.
        if (dll_path.get()) remove_registration(registration, dll_path);
        // The caller gets the error that stopped registration; the outcome of the rollback is
        // dropped.
        return error.number();
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
}

HRESULT unregister_server(storage_words, const library_description& library) {
    try {
        return remove_registration(library.registration, type_library::module_path());
    } catch (const automation_error& error) {
        return error.number();
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
}

}  // namespace runtime
