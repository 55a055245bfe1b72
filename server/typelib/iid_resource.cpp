/*
 * Lays out an interface identifier as a 20-byte resource and writes it to a file, replacing what
 * was there.
 */
#include "server/typelib/iid_resource.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <stdexcept>

namespace trevalo::typelib {

static_assert(sizeof(GUID) == 16);

iid_resource make_iid_resource(const GUID& interface_id) {
    iid_resource content{};
    const std::uint32_t length = sizeof(GUID);
    // Lowest byte first, whatever the byte order of the machine: the length 16 becomes 10 00 00
    // 00.
    for (int shift = 0; shift < 4; ++shift)
        content[shift] = static_cast<std::byte>((length >> (8 * shift)) & 0xFF);
    // This target is little-endian, so the GUID's bytes are its memory layout.
    std::memcpy(content.data() + 4, &interface_id, sizeof(GUID));
    return content;
}

void write_iid_resource(const wchar_t* path, const GUID& interface_id) {
    const iid_resource content = make_iid_resource(interface_id);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(content.data()), content.size());
    // Closing flushes the buffer, so the test below also catches a write that fails only then, as
    // well as a failed open.
    file.close();
    if (!file) throw std::runtime_error("cannot write the _IID_CLSCARDS content");
}

}  // namespace trevalo::typelib
