// Writes the deck's 76 pictures as BMP files into pictures/ under the
// current directory, and pictures.rc, the resource script lines that put
// each file into Trevalo.dll under its resource id.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "bmp.h"
#include "picture_set.h"

namespace {

void write_file(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

int main() {
    try {
        const std::filesystem::path folder = "pictures";
        std::filesystem::create_directories(folder);
        std::string script;
        for (const auto picture : art::all_pictures()) {
            const std::string name = art::file_name(picture);
            write_file(folder / name, art::encode_bmp(art::draw_picture(picture)));
            script += std::to_string(art::resource_id(picture)) + " RCDATA \"pictures/" + name + "\"\n";
        }
        write_file("pictures.rc", std::vector<std::uint8_t>(script.begin(), script.end()));
        return 0;
    } catch (const std::exception& failure) {
        std::cerr << "make_pictures: " << failure.what() << '\n';
        return 1;
    }
}
