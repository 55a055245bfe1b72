/*
 * Measures how far the process grows while an apartment holds all its pictures, once through the
 * library's store and once through OleLoadPicture, and sets both beside the bare pixel data. Each
 * growth uses a new parked apartment and three steps, prepare, build and release, with a count
 * taken just before and just after the build. The table then takes the median of one measure at a
 * time. A second table compares the DLL file with the BMP files it carries.
 */
#include "benchmarks/memory_figures.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "benchmarks/call_figures.h"
#include "benchmarks/ole_pictures.h"
#include "benchmarks/parked_apartment.h"
#include "benchmarks/process_footprint.h"
#include "benchmarks/trevalo_module.h"
#include "server/runtime/strings.h"

namespace benchmark {

namespace {

// An odd number, so that the median is a real middle value: the third of five.
constexpr int samples = 5;

// How the process grew while `build` ran in a thread whose apartment was
// already set up by `prepare`; the thread is still alive when counted.
footprint growth(const std::function<void()>& prepare, const std::function<void()>& build,
                 const std::function<void()>& release) {
    parked_apartment apartment;
    apartment.run(prepare);
    // The thread's stack and its COM setup exist in both counts, so they cancel out in the
    // subtraction.
    const footprint before = process_footprint();
    apartment.run(build);
    const footprint after = process_footprint();
    // The release comes after the second count, and on the apartment's own thread, where the
    // objects were made. It has to run before the destructor ends that thread.
    apartment.run(release);
    return after - before;
}

// The object has already answered a call, so that what the store alone
// adds is counted.
footprint store_growth() {
    // Declared outside the steps because the first step fills it, the second uses it and the third
    // empties it.
    runtime::com_ptr<trevalo::_clsCards> cards;
    return growth(
        [&] {
            cards = new_cards();
            short index = card_index;
            runtime::unique_bstr suit;
            require(cards->GetCardSuit(&index, suit.put()), "GetCardSuit");
        },
        [&] {
            short index = card_index;
            // This reference goes at the end of the step, but the store stays as long as the
            // thread does and so is still there for the count.
            runtime::com_ptr<IPictureDisp> picture;
            require(cards->SetCardImage(&index, picture.put()), "the first SetCardImage of an apartment");
        },
        [&] { cards.reset(); });
}

footprint ole_route_growth() {
    const HMODULE module = trevalo_dll();
    const std::vector<int> ids = picture_resource_ids();
    std::vector<runtime::com_ptr<IPictureDisp>> pictures;
    // The room for the pointers is reserved beforehand, so that the vector's own memory is not
    // counted as picture memory.
    return growth([&] { pictures.reserve(ids.size()); },
                  [&] {
                      for (int id : ids) pictures.push_back(load_with_ole(module, id));
                  },
                  [&] { pictures.clear(); });
}

// Takes the values by copy, since sorting reorders them and the caller reads the same samples
// again for other measures. The list must not be empty.
double median_of(std::vector<footprint> values, double footprint::*measure) {
    std::sort(values.begin(), values.end(),
              [measure](const footprint& a, const footprint& b) { return a.*measure < b.*measure; });
    return values[values.size() / 2].*measure;
}

table_row memory_row(const std::string& measure, const std::vector<footprint>& store,
                     const std::vector<footprint>& ole_route, double footprint::*field, double pixels) {
    // Each median is picked for this one measure, so the rows of the table may rest on different
    // samples. A store of 3,000,000 bytes beside 2,000,000 bytes of pixels gives 1.50x.
    const double store_bytes = median_of(store, field);
    return {measure, bytes_text(store_bytes), bytes_text(median_of(ole_route, field)),
            bytes_text(pixels), ratio_text(store_bytes / pixels)};
}

// The sections of the DLL image as the loader mapped it: the file's own
// sizes of each, to show what besides the pictures the file carries.
std::string section_sizes(HMODULE module) {
    // A module handle is the address at which the image is mapped, so the headers can be read
    // straight from it.
    const auto* base = reinterpret_cast<const BYTE*>(module);
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS32*>(base + dos->e_lfanew);
    const IMAGE_SECTION_HEADER* section = IMAGE_FIRST_SECTION(nt);
    std::string text = "sections in the file: headers " + bytes_text(nt->OptionalHeader.SizeOfHeaders);
    for (WORD i = 0; i < nt->FileHeader.NumberOfSections; ++i, ++section) {
        // A section name of full length has no terminating zero in the header; the extra zeroed
        // byte here supplies it.
        char name[IMAGE_SIZEOF_SHORT_NAME + 1] = {};
        std::memcpy(name, section->Name, IMAGE_SIZEOF_SHORT_NAME);
        text += std::string(", ") + name + " " + bytes_text(section->SizeOfRawData);
    }
    return text;
}

double file_size(const std::wstring& path) {
    WIN32_FILE_ATTRIBUTE_DATA attributes;
    if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &attributes)) return 0;
    // The size comes in two 32-bit halves, and the high one counts units of 2^32: high 1 and low 5
    // make 4,294,967,301 bytes.
    return static_cast<double>(attributes.nFileSizeLow) +
           static_cast<double>(attributes.nFileSizeHigh) * 4294967296.0;
}

}  // namespace

table store_memory_table() {
    std::vector<footprint> store, ole_route;
    // The two routes take turns, so that a slow change in the process touches both sets of samples
    // alike.
    for (int i = 0; i < samples; ++i) {
        store.push_back(store_growth());
        ole_route.push_back(ole_route_growth());
    }
    const double pixels = picture_sizes(trevalo_dll()).pixels;
    table shown{"Memory of one apartment's 76 pictures (median growth of " + std::to_string(samples) +
                    " threads each, counted while the thread lives)",
                {"measure", "store", "OleLoadPicture route", "pixel data", "store / pixels"},
                {memory_row("committed private memory", store, ole_route, &footprint::committed_private, pixels),
                 memory_row("heap blocks in use", store, ole_route, &footprint::heap_in_use, pixels),
                 memory_row("commit charge (platform's count)", store, ole_route, &footprint::commit_charge,
                            pixels)},
                {"no target: what the store holds beside the least memory its pixels need"}};
    // Asked after the samples have run. The counts are whole numbers held as doubles, so they are
    // rounded before printing.
    if (gdi_objects_reported()) {
        shown.notes.push_back("GDI objects: store " + std::to_string(std::lround(median_of(store, &footprint::gdi_objects))) +
                              ", OleLoadPicture route " +
                              std::to_string(std::lround(median_of(ole_route, &footprint::gdi_objects))));
    } else {
        shown.notes.push_back("GDI objects: not reported by this platform");
    }
    return shown;
}

table dll_size_table() {
    const HMODULE module = trevalo_dll();
    const double size = file_size(trevalo_dll_path());
    const double pictures = picture_sizes(module).files;
    // What remains is everything in the file besides the pictures: headers, code, other data and
    // padding. A remainder of 90,000 bytes would pass, as the limit is 102,400.
    const double overhead = size - pictures;
    return {"Size of Trevalo.dll",
            {"figure", "measured", "floor", "difference", "target", "result"},
            {{"Trevalo.dll file vs its 76 BMP files", bytes_text(size), bytes_text(pictures),
              bytes_text(overhead, true), "<= " + bytes_text(dll_target_overhead, true),
              verdict(overhead <= dll_target_overhead)}},
            {section_sizes(module)}};
}

}  // namespace benchmark
