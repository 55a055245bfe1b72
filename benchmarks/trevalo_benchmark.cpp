// The benchmark of Trevalo.dll: every figure beside its floor, both measured
// in this one process, printed as one report.
#include <windows.h>
#include <objbase.h>

#include <cstdio>
#include <exception>

#include "benchmarks/call_figures.h"
#include "benchmarks/floor_cards.h"
#include "benchmarks/memory_figures.h"
#include "benchmarks/ole_pictures.h"
#include "benchmarks/report.h"
#include "benchmarks/store_figures.h"
#include "benchmarks/trevalo_module.h"
#include "pictures/picture_resources.h"

namespace {

using namespace benchmark;

// Wine says which version it is; Windows has no such export.
const char* platform_name() {
    using version_query = const char* CDECL();
    // ntdll.dll is already mapped into every process, so its handle is looked up without loading
    // anything. The export is found by name and is null outside Wine, which both lines below test
    // for.
    auto* wine_version = reinterpret_cast<version_query*>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version")));
    // Static, since the caller gets a pointer into it after this function has returned. A longer
    // version text is cut at 63 characters by snprintf.
    static char name[64];
    std::snprintf(name, sizeof name, "Wine %s", wine_version ? wine_version() : "");
    return wine_version ? name : "Windows";
}

// Builds what the measurements share, then prints each table as soon as its figures are taken. A
// failure on the way leaves as an exception, and the tables already printed stay.
void run() {
    std::printf("Trevalo.dll benchmark on %s; each figure is the median of interleaved samples\n",
                platform_name());

    const auto cards = new_cards();
    {
        // One picture call up front builds this apartment's store, so that the call tables below
        // time calls on a finished store and not its construction. The picture itself is not
        // needed and is released at the end of the block.
        short index = card_index;
        runtime::com_ptr<IPictureDisp> picture;
        require(cards->SetCardImage(&index, picture.put()), "building the main apartment's store");
    }
    // The floor's picture comes from the same resource number as the face requested above, loaded
    // through OLE instead of the library's store.
    const auto floor_picture = load_with_ole(trevalo_dll(), trevalo::pictures::face_resource_base + card_index);
    const auto type_info = clscards_type_info();
    const auto floor = new_floor_cards(*floor_picture, *type_info);

    print({"Early-bound calls through the virtual table, store built",
           figure_headings(),
           early_bound_rows(*cards, *floor),
           {"floor: the benchmark's own object of the same interface; its getters add a reference to one "
            "picture, its naming methods allocate the name, its SetCardStyle stores the value"}});

    print({"Late-bound IDispatch::Invoke",
           figure_headings(),
           late_bound_rows(*cards, *floor),
           {"arguments as a script passes them: the design as VT_I4, the card index as VT_I2, by value",
            "floor: the same object of the benchmark's own, dispatched by the platform's DispInvoke "
            "(ITypeInfo::Invoke) over the DLL's own type information"}});

    print({"Building one apartment's store",
           figure_headings(),
           {store_build_row()},
           {"each sample a fresh STA thread; floor: the same 76 BMP files from the DLL's resources through "
            "CreateStreamOnHGlobal and OleLoadPicture, what a client without the library would do"}});
    print(store_memory_table());
    print(dll_size_table());
}

}  // namespace

int main() {
    // S_FALSE counts as success here and still has to be balanced by CoUninitialize, so only a
    // real failure returns early.
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {
        std::fprintf(stderr, "benchmark failed: CoInitializeEx\n");
        return 1;
    }
    int exit_code = 0;
    // The COM objects are locals of run, so they are released before CoUninitialize below, whether
    // it returns or throws.
    try {
        run();
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "benchmark failed: %s\n", failure.what());
        exit_code = 1;
    }
    CoUninitialize();
    return exit_code;
}
