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
    auto* wine_version = reinterpret_cast<version_query*>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version")));
    static char name[64];
    std::snprintf(name, sizeof name, "Wine %s", wine_version ? wine_version() : "");
    return wine_version ? name : "Windows";
}

void run() {
    std::printf("Trevalo.dll benchmark on %s; each figure is the median of interleaved samples\n",
                platform_name());

    const auto cards = new_cards();
    {
        short index = card_index;
        runtime::com_ptr<IPictureDisp> picture;
        require(cards->SetCardImage(&index, picture.put()), "building the main apartment's store");
    }
    const auto floor_picture = load_with_ole(trevalo_dll(), trevalo::pictures::face_resource_base + card_index);
    const auto type_info = clscards_type_info();
    const auto floor = new_floor_cards(*floor_picture, *type_info);

    print({"Early-bound calls through the virtual table, store built (floor: the benchmark's own object, same "
           "interface, trivial methods)",
           figure_headings(), early_bound_rows(*cards, *floor), {}});

    print({"Late-bound IDispatch::Invoke, arguments as a script passes them (floor: the same object through "
           "DispInvoke, i.e. ITypeInfo::Invoke, with the DLL's own type information)",
           figure_headings(), late_bound_rows(*cards, *floor), {}});

    print({"Building one apartment's store in a fresh STA thread", figure_headings(), {store_build_row()}, {}});
    print(store_memory_table());
    print(dll_size_table());
}

}  // namespace

int main() {
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {
        std::fprintf(stderr, "benchmark failed: CoInitializeEx\n");
        return 1;
    }
    int exit_code = 0;
    try {
        run();
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "benchmark failed: %s\n", failure.what());
        exit_code = 1;
    }
    CoUninitialize();
    return exit_code;
}
