// Inside a DLL no one reads the standard error stream, so the library's
// terminate handler just ends the process. The default one brings a name
// demangler and a printf along: a large share of the DLL for text nobody sees.
#include <cstdlib>

namespace __gnu_cxx {

void __verbose_terminate_handler() { std::abort(); }

}  // namespace __gnu_cxx
