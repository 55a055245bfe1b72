/*
 * Loads the whole deck on first use and keeps it for later calls. The generated resource script is
 * parsed into a map from id to file name, and each picture's id, a base per kind plus its element
 * number, looks up the file that is then read and decoded. Gaps do not stop the loading: they
 * leave empty pictures for the tests to report.
 */
#include "deck_files.h"

#include <fstream>
#include <iterator>
#include <map>
#include <regex>

#include "bmp_reader.h"

namespace picture_checks {

namespace {

const std::string generated_dir = TREVALO_GENERATED_DIR;

// A file that cannot be opened gives an empty vector, which read_pixels turns into an empty
// canvas.
std::vector<std::uint8_t> read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::map<int, std::string> files_by_id() {
    static const std::regex line(R"re(^(\d+) RCDATA "([^"]+)"$)re");
    std::map<int, std::string> files;
    for (const auto& text : resource_script()) {
        std::smatch match;
        // The whole line must match, so other lines of the script are passed over. If an id occurs
        // twice, the later line wins.
        if (std::regex_match(text, match, line)) files[std::stoi(match[1])] = match[2];
    }
    return files;
}

deck_picture load(art::picture_kind kind, int element, int base, const std::map<int, std::string>& files) {
    // Back 3, for instance, has id 2000 + 3 = 2003.
    deck_picture picture{kind, element, base + element, {}, {}};
    if (const auto found = files.find(picture.resource_id); found != files.end()) {
        picture.file = found->second;
        picture.bytes = read_file(generated_dir + "/" + picture.file);
        picture.pixels = read_pixels(picture.bytes);
    }
    return picture;
}

// The order of these loops fixes the offsets that back(), top_strip() and side_strip() add.
std::vector<deck_picture> load_deck() {
    const auto files = files_by_id();
    std::vector<deck_picture> pictures;
    for (int index = 0; index < 52; ++index) pictures.push_back(load(art::picture_kind::face, index, 1000, files));
    for (int design = 0; design < 8; ++design) pictures.push_back(load(art::picture_kind::back, design, 2000, files));
    for (int design = 0; design < 8; ++design) pictures.push_back(load(art::picture_kind::top, design, 3000, files));
    for (int design = 0; design < 8; ++design) pictures.push_back(load(art::picture_kind::side, design, 4000, files));
    return pictures;
}

}  // namespace

std::string deck_picture::label() const {
    // Indexed by the enum's numeric value, so the names must follow the order of
    // art::picture_kind.
    static const char* const kinds[] = {"face", "back", "top strip", "side strip"};
    return kinds[static_cast<int>(kind)] + std::string(" ") + std::to_string(element);
}

const std::vector<deck_picture>& deck() {
    static const std::vector<deck_picture> pictures = load_deck();
    return pictures;
}

// Offsets follow from the counts: 52 faces, then 8 of each kind, at 52, 60 and 68. at() throws
// past the end of the deck, but back(8) would quietly return the first top strip.
const deck_picture& face(int index) { return deck().at(index); }
const deck_picture& back(int design) { return deck().at(52 + design); }
const deck_picture& top_strip(int design) { return deck().at(60 + design); }
const deck_picture& side_strip(int design) { return deck().at(68 + design); }

std::vector<std::string> resource_script() {
    std::ifstream in(generated_dir + "/pictures.rc");
    std::vector<std::string> lines;
    for (std::string text; std::getline(in, text);) lines.push_back(text);
    return lines;
}

}  // namespace picture_checks
