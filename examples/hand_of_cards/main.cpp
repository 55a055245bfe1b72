// example_hand_of_cards [OUTPUT.png]: deals a hand, a stock and the eight
// back designs of Trevalo.clsCards onto a green table, prints the names of
// the cards dealt face up and saves the table as a PNG file (by default
// hand_of_cards.png in the current folder). Needs Trevalo.dll registered
// with regsvr32.
#include <windows.h>
#include <objbase.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <stdexcept>

#include "card_deck.h"
#include "failure.h"
#include "png.h"
#include "table.h"
#include "table_layout.h"
#include "text.h"

namespace {

using namespace hand_of_cards;

constexpr COLORREF felt = RGB(0, 112, 48);

// The apartment every COM object of this thread lives in: it must outlast
// them all, so it is made first and ends last.
class apartment {
public:
    apartment() { check(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), "CoInitializeEx"); }
    apartment(const apartment&) = delete;
    apartment& operator=(const apartment&) = delete;
    ~apartment() { CoUninitialize(); }
};

void save(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    file.close();
    if (!file) throw std::runtime_error("could not write " + utf8(path.native()));
}

void render_table(const std::filesystem::path& output) {
    const apartment apartment;
    card_deck deck;
    const SIZE size = table_size();
    table table(size.cx, size.cy, felt);
    lay_out_table(deck, table);
    save(output, encode_png(table.width(), table.height(), table.rgb_pixels()));
}

// The path as given, and where that is when it was given relative to the
// current folder.
std::wstring where(const std::filesystem::path& path) {
    if (path.is_absolute()) return path.native();
    std::error_code no_full_path;
    const auto full = std::filesystem::absolute(path, no_full_path);
    if (no_full_path) return path.native();
    return path.native() + L" (" + full.native() + L")";
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc > 2) {
        std::fprintf(stderr, "usage: example_hand_of_cards [OUTPUT.png]\n");
        return 2;
    }
    const std::filesystem::path output = argc == 2 ? argv[1] : L"hand_of_cards.png";
    try {
        render_table(output);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "example_hand_of_cards: %s\n", error.what());
        return 1;
    }
    std::printf("saved the table to %s\n", utf8(where(output)).c_str());
    return 0;
}
