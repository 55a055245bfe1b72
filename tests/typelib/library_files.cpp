/*
 * Finds the build's products relative to the running test program, so results do not depend on the
 * current directory. The path helpers build on program_folder; read_file yields the raw bytes of a
 * product and load_trevalo_library opens the DLL as a type library.
 */
#include "tests/typelib/library_files.h"

#include <windows.h>
#include <oleauto.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "server/typelib/hresult_check.h"

namespace trevalo::typelib::testing {

std::wstring program_folder() {
    std::wstring path(MAX_PATH, L'\0');
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), path.size());
    // On truncation the call returns the full buffer size, so that value counts as failure along
    // with 0.
    if (length == 0 || length == path.size()) throw std::runtime_error("GetModuleFileName failed");
    path.resize(length);
    // The trailing separator stays, because callers append names directly: C:\out\tests.exe gives
    // C:\out\.
    return path.substr(0, path.find_last_of(L"\\/") + 1);
}

std::wstring trevalo_dll_path() { return program_folder() + L"Trevalo.dll"; }

std::wstring generator_path() { return program_folder() + L"make_typelib.exe"; }

std::wstring generated_path(const std::wstring& file_name) {
    return program_folder() + L"..\\generated\\" + file_name;
}

std::vector<std::byte> read_file(const std::wstring& path) {
    std::ifstream file(path.c_str(), std::ios::binary);
    if (!file) throw std::runtime_error("cannot open a file the build should have made");
    std::vector<char> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    std::vector<std::byte> content(bytes.size());
    for (std::size_t index = 0; index < bytes.size(); ++index)
        content[index] = static_cast<std::byte>(bytes[index]);
    return content;
}

com_ptr<ITypeLib> load_trevalo_library() {
    com_ptr<ITypeLib> library;
    // REGKIND_NONE loads the library without registering it, so a test run leaves the registry
    // unchanged.
    check(LoadTypeLibEx(trevalo_dll_path().c_str(), REGKIND_NONE, library.put()),
          "LoadTypeLibEx(Trevalo.dll)");
    return library;
}

}  // namespace trevalo::typelib::testing
