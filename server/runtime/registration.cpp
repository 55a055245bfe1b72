#include <windows.h>
#include <oleauto.h>

#include <string>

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

// What one class's registration puts under HKEY_CLASSES_ROOT, as templates:
// %c stands for the class identifier, %p the programmatic identifier, %m the
// DLL's path and %l the library identifier. Unregistration removes each root
// key with all beneath it.
struct registry_value {
    const wchar_t* key;
    const wchar_t* name;  // null: the key's default value
    const wchar_t* data;
};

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
    std::wstring class_id, prog_id, module, library_id;

    std::wstring expand(const wchar_t* pattern) const {
        std::wstring result;
        for (; *pattern; ++pattern) {
            if (*pattern != L'%') {
                result += *pattern;
                continue;
            }
            switch (*++pattern) {
            case L'c': result += class_id; break;
            case L'p': result += prog_id; break;
            case L'm': result += module; break;
            case L'l': result += library_id; break;
            }
        }
        return result;
    }
};

class_fields fields_of(const registration_description& registration, const object_record& record,
                       const std::wstring& dll_path) {
    return {guid_text(*record.class_id),
            std::wstring(registration.library_name) + L"." + record.class_name, dll_path,
            guid_text(*registration.library_id)};
}

void write(const class_fields& fields, const registry_value& value) {
    unique_hkey key;
    check(HRESULT_FROM_WIN32(RegCreateKeyExW(HKEY_CLASSES_ROOT, fields.expand(value.key).c_str(), 0,
                                             nullptr, 0, KEY_SET_VALUE, nullptr, key.put(), nullptr)),
          nullptr);
    const std::wstring data = fields.expand(value.data);
    const auto bytes = static_cast<DWORD>((data.size() + 1) * sizeof(wchar_t));
    check(HRESULT_FROM_WIN32(RegSetValueExW(key.get(), value.name, 0, REG_SZ,
                                            reinterpret_cast<const BYTE*>(data.c_str()), bytes)),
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

// Type library versions stand in the registry in hexadecimal.
std::wstring hex_text(WORD number) {
    std::wstring digits;
    do {
        digits.insert(digits.begin(), L"0123456789abcdef"[number % 16]);
        number /= 16;
    } while (number);
    return digits;
}

bool type_library_registered(const registration_description& registration) {
    const std::wstring key = L"TypeLib\\" + guid_text(*registration.library_id) + L"\\" +
                             hex_text(registration.major_version) + L"." +
                             hex_text(registration.minor_version);
    unique_hkey opened;
    return RegOpenKeyExW(HKEY_CLASSES_ROOT, key.c_str(), 0, KEY_READ, opened.put()) == ERROR_SUCCESS;
}

HRESULT remove_registration(const registration_description& registration,
                            const std::wstring& dll_path) {
    HRESULT outcome = S_OK;
    for (const auto& record : registration.objects) {
        const class_fields fields = fields_of(registration, record, dll_path);
        for (const auto* root : class_roots)
            if (const HRESULT removed = remove_tree(fields.expand(root)); FAILED(removed)) outcome = removed;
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
    std::wstring dll_path;
    try {
        dll_path = type_library::module_path();
        for (const auto& record : registration.objects) {
            const class_fields fields = fields_of(registration, record, dll_path);
            for (const auto& value : class_values) write(fields, value);
        }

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
