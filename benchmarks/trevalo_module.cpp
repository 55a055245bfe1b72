/*
 * Loads Trevalo.dll from the folder of the running program and makes its objects without the
 * registry. The path feeds both the module loader and the type library loader, so code and type
 * description come from the same file. An object is made by asking the module's DllGetClassObject
 * for a class factory and that factory for the object. Failed HRESULTs go through one function
 * that turns them into exceptions.
 */
#include "benchmarks/trevalo_module.h"

#include <cstdio>
#include <stdexcept>

#include "server/identifiers.h"

namespace benchmark {

namespace {

std::wstring folder_of_this_program() {
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    const std::wstring program(path, length);
    // Keeps the trailing separator, so a file name can be appended directly: C:\bench\run.exe
    // gives C:\bench\. Without a separator npos + 1 wraps to 0 and the folder is empty.
    return program.substr(0, program.find_last_of(L"\\/") + 1);
}

}  // namespace

std::wstring trevalo_dll_path() { return folder_of_this_program() + L"Trevalo.dll"; }

HMODULE trevalo_dll() {
    // Initialised once, even with several threads calling. A failed load is remembered as null
    // too, so later calls throw again without retrying.
    static const HMODULE module = LoadLibraryW(trevalo_dll_path().c_str());
    if (!module) throw std::runtime_error("Trevalo.dll not found beside the benchmark");
    return module;
}

// Each call asks the DLL for its factory, so that every apartment uses a
// factory of its own.
runtime::com_ptr<trevalo::_clsCards> new_cards() {
    using get_class_object = HRESULT STDAPICALLTYPE(REFCLSID, REFIID, void**);
    auto* get = reinterpret_cast<get_class_object*>(
        reinterpret_cast<void*>(GetProcAddress(trevalo_dll(), "DllGetClassObject")));
    if (!get) throw std::runtime_error("Trevalo.dll exports no DllGetClassObject");
    runtime::com_ptr<IClassFactory> factory;
    require(get(trevalo::CLSID_clsCards, IID_IClassFactory, factory.put_void()), "DllGetClassObject");
    runtime::com_ptr<trevalo::_clsCards> cards;
    require(factory->CreateInstance(nullptr, trevalo::IID__clsCards, cards.put_void()),
            "creating clsCards");
    return cards;
}

runtime::com_ptr<ITypeInfo> clscards_type_info() {
    runtime::com_ptr<ITypeLib> library;
    // REGKIND_NONE keeps the load from writing anything to the registry.
    require(LoadTypeLibEx(trevalo_dll_path().c_str(), REGKIND_NONE, library.put()), "LoadTypeLibEx");
    runtime::com_ptr<ITypeInfo> info;
    require(library->GetTypeInfoOfGuid(trevalo::IID__clsCards, info.put()), "GetTypeInfoOfGuid");
    return info;
}

void require(HRESULT outcome, const char* what) {
    // Success codes other than S_OK, such as S_FALSE, pass as well.
    if (SUCCEEDED(outcome)) return;
    char text[160];
    std::snprintf(text, sizeof text, "%s failed: HRESULT 0x%08lX", what,
                  static_cast<unsigned long>(outcome));
    throw std::runtime_error(text);
}

}  // namespace benchmark
