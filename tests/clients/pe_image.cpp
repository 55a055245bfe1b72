/*
 * Reads a loaded module's export, import and version data by walking its PE headers in memory. An
 * HMODULE is the address where the image is mapped, so adding a relative address to it gives a
 * usable pointer; this would not work on a file's raw bytes. Each reader finds the NT headers,
 * picks a data directory and follows its address. The module must stay loaded during the call, but
 * the results are copies and may outlive it.
 */
#include "clients/pe_image.h"

namespace testing_support {

namespace {

const BYTE* base_of(HMODULE module) { return reinterpret_cast<const BYTE*>(module); }

const IMAGE_NT_HEADERS* headers_of(HMODULE module) {
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base_of(module));
    return reinterpret_cast<const IMAGE_NT_HEADERS*>(base_of(module) + dos->e_lfanew);
}

template <class T>
const T* at(HMODULE module, DWORD rva) {
    return reinterpret_cast<const T*>(base_of(module) + rva);
}

const IMAGE_DATA_DIRECTORY& directory(HMODULE module, int entry) {
    return headers_of(module)->OptionalHeader.DataDirectory[entry];
}

}  // namespace

std::string export_directory_name(HMODULE module) {
    const auto& exports = directory(module, IMAGE_DIRECTORY_ENTRY_EXPORT);
    // A size of 0 means the image has no such directory, so its address must not be followed.
    if (exports.Size == 0) return {};
    return at<char>(module, at<IMAGE_EXPORT_DIRECTORY>(module, exports.VirtualAddress)->Name);
}

std::vector<exported_entry> exported_entries(HMODULE module) {
    std::vector<exported_entry> entries;
    const auto& exports = directory(module, IMAGE_DIRECTORY_ENTRY_EXPORT);
    if (exports.Size == 0) return entries;
    const auto* table = at<IMAGE_EXPORT_DIRECTORY>(module, exports.VirtualAddress);
    const auto* functions = at<DWORD>(module, table->AddressOfFunctions);
    const auto* names = at<DWORD>(module, table->AddressOfNames);
    // Runs parallel to the name array and holds table indexes without the ordinal base: with base
    // 1, index 0 is ordinal 1.
    const auto* name_indexes = at<WORD>(module, table->AddressOfNameOrdinals);
    for (DWORD index = 0; index < table->NumberOfFunctions; ++index) {
        if (functions[index] == 0) continue;  // a gap in the ordinals
        exported_entry entry{static_cast<WORD>(table->Base + index), {}};
        // Names are sorted alphabetically, not by ordinal, so each function searches them all.
        for (DWORD name = 0; name < table->NumberOfNames; ++name)
            if (name_indexes[name] == index) entry.name = at<char>(module, names[name]);
        entries.push_back(entry);
    }
    return entries;
}

std::vector<std::string> imported_modules(HMODULE module) {
    std::vector<std::string> modules;
    // The list has no count; a descriptor without a name ends it.
    if (const auto& imports = directory(module, IMAGE_DIRECTORY_ENTRY_IMPORT); imports.Size != 0)
        for (auto* entry = at<IMAGE_IMPORT_DESCRIPTOR>(module, imports.VirtualAddress); entry->Name; ++entry)
            modules.emplace_back(at<char>(module, entry->Name));
    if (const auto& delayed = directory(module, IMAGE_DIRECTORY_ENTRY_DELAY_IMPORT); delayed.Size != 0)
        for (auto* entry = at<IMAGE_DELAYLOAD_DESCRIPTOR>(module, delayed.VirtualAddress); entry->DllNameRVA;
             ++entry)
            modules.emplace_back(at<char>(module, entry->DllNameRVA));
    return modules;
}

std::pair<WORD, WORD> image_version(HMODULE module) {
    const auto& optional = headers_of(module)->OptionalHeader;
    return {optional.MajorImageVersion, optional.MinorImageVersion};
}

}  // namespace testing_support
