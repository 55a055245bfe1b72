// make_typelib TLB-PATH IID-PATH: writes the type library and the
// _IID_CLSCARDS resource content that Trevalo.dll carries. Run at build time.
#include <cstdio>
#include <exception>

#include "server/identifiers.h"
#include "server/typelib/iid_resource.h"
#include "server/typelib/type_library_writer.h"

int wmain(int argc, wchar_t** argv) {
    if (argc != 3) {
        std::fputs("usage: make_typelib TLB-PATH IID-PATH\n", stderr);
        return 2;
    }
    try {
        trevalo::typelib::write_type_library(argv[1]);
        trevalo::typelib::write_iid_resource(argv[2], trevalo::IID__clsCards);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "make_typelib: %s\n", failure.what());
        return 1;
    }
    return 0;
}
