/*
 * Loads Trevalo.dll from beside the test program and makes card objects by calling its exported
 * class factory, with no registry lookup. Every export is resolved through the one module handle
 * kept here.
 */
#include "support/trevalo_dll.h"

#include <gtest/gtest.h>

#include "server/identifiers.h"

namespace testing_support {

std::wstring folder_of_this_program() {
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path, length);
    // Keeps the trailing separator, so a file name can be appended directly.
    return folder.substr(0, folder.find_last_of(L"\\/") + 1);
}

std::wstring trevalo_dll_path() { return folder_of_this_program() + L"Trevalo.dll"; }

HMODULE trevalo_dll() {
    // Loaded once, on first use; a failed load is remembered as null too.
    static const HMODULE module = LoadLibraryW(trevalo_dll_path().c_str());
    return module;
}

runtime::com_ptr<trevalo::_clsCards> new_cards() {
    using get_class_object = HRESULT STDAPICALLTYPE(REFCLSID, REFIID, void**);
    auto* get = trevalo_export<get_class_object>("DllGetClassObject");
    runtime::com_ptr<IClassFactory> factory;
    runtime::com_ptr<trevalo::_clsCards> cards;
    // Stops before a null call; the caller gets an empty pointer.
    if (!get) {
        ADD_FAILURE() << "Trevalo.dll or its DllGetClassObject not found";
        return cards;
    }
    EXPECT_EQ(S_OK, get(trevalo::CLSID_clsCards, IID_IClassFactory, factory.put_void()));
    if (factory) {
        EXPECT_EQ(S_OK, factory->CreateInstance(nullptr, trevalo::IID__clsCards, cards.put_void()));
    }
    return cards;
}

ULONG reference_count(IUnknown* object) {
    object->AddRef();
    return object->Release();
}

}  // namespace testing_support
