#include <windows.h>
#include <oleauto.h>

#include <string>
#include <vector>

#include "server/runtime/automation_error.h"
#include "server/runtime/registry_key.h"
#include "server/runtime/server_entries.h"
#include "server/runtime/type_library.h"

namespace runtime {

namespace {

std::wstring guid_text(const GUID& id) {
    wchar_t text[40];
    StringFromGUID2(id, text, 40);
    return text;
}

// What one class's registration puts under HKEY_CLASSES_ROOT. Unregistration
// removes each root key with all beneath it.
struct registry_value {
    std::wstring key;
    const wchar_t* name;  // null: the key's default value
    std::wstring data;
};

struct class_registration {
    std::vector<std::wstring> roots;
    std::vector<registry_value> values;
};

class_registration registration_of(const registration_description& registration,
                                   const object_record& record, const std::wstring& dll_path) {
    const std::wstring prog_id = std::wstring(registration.library_name) + L"." + record.class_name;
    const std::wstring class_key = L"CLSID\\" + guid_text(*record.class_id);
    return {
        {class_key, prog_id},
        {
            {class_key, nullptr, prog_id},
            {class_key + L"\\InprocServer32", nullptr, dll_path},
            {class_key + L"\\InprocServer32", L"ThreadingModel", L"Apartment"},
            {class_key + L"\\ProgID", nullptr, prog_id},
            {class_key + L"\\TypeLib", nullptr, guid_text(*registration.library_id)},
            {prog_id, nullptr, prog_id},
            {prog_id + L"\\CLSID", nullptr, guid_text(*record.class_id)},
        },
    };
}

void write(const registry_value& value) {
    unique_hkey key;
    check(HRESULT_FROM_WIN32(RegCreateKeyExW(HKEY_CLASSES_ROOT, value.key.c_str(), 0, nullptr, 0,
                                             KEY_SET_VALUE, nullptr, key.put(), nullptr)),
          nullptr);
    const auto bytes = static_cast<DWORD>((value.data.size() + 1) * sizeof(wchar_t));
    check(HRESULT_FROM_WIN32(RegSetValueExW(key.get(), value.name, 0, REG_SZ,
                                            reinterpret_cast<const BYTE*>(value.data.c_str()), bytes)),
          nullptr);
}

// A key that is already gone counts as removed.
HRESULT remove_tree(const std::wstring& root) {
    const LSTATUS status = RegDeleteTreeW(HKEY_CLASSES_ROOT, root.c_str());
    if (status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND) return S_OK;
    return HRESULT_FROM_WIN32(status);
}

std::wstring folder_of(const std::wstring& path) {
    const auto separator = path.find_last_of(L"\\/");
    return separator == std::wstring::npos ? std::wstring() : path.substr(0, separator);
}

std::wstring help_directory(const registration_description& registration, const std::wstring& dll_path) {
    std::wstring folder = folder_of(dll_path);
    if (registration.help_directory && *registration.help_directory)
        folder += std::wstring(L"\\") + registration.help_directory;
    return folder;
}

HRESULT remove_registration(const registration_description& registration,
                            const std::wstring& dll_path) {
    HRESULT outcome = S_OK;
    for (const auto& record : registration.objects)
        for (const auto& root : registration_of(registration, record, dll_path).roots)
            if (const HRESULT removed = remove_tree(root); FAILED(removed)) outcome = removed;
    const HRESULT library_removed =
        UnRegisterTypeLib(*registration.library_id, registration.major_version,
                          registration.minor_version, registration.type_library_locale, SYS_WIN32);
    if (FAILED(library_removed) && library_removed != TYPE_E_REGISTRYACCESS &&
        library_removed != TYPE_E_LIBNOTREGISTERED)
        outcome = library_removed;
    return outcome;
}

}  // namespace

HRESULT register_server(storage_words, const library_description& library) {
    const auto& registration = library.registration;
    std::wstring dll_path;
    try {
        dll_path = type_library::module_path();
        for (const auto& record : registration.objects)
            for (const auto& value : registration_of(registration, record, dll_path).values) write(value);

        ITypeLib* loaded = nullptr;
        check(LoadTypeLibEx(dll_path.c_str(), REGKIND_NONE, &loaded), nullptr);
        const auto type_lib = com_ptr<ITypeLib>::attach(loaded);
        std::wstring help = help_directory(registration, dll_path);
        check(RegisterTypeLib(type_lib.get(), dll_path.data(), help.data()), nullptr);
        return S_OK;
    } catch (const automation_error& error) {
        // Leave nothing half-registered behind.
        if (!dll_path.empty()) remove_registration(registration, dll_path);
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
