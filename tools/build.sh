#!/bin/sh
# build.sh [BUILD_DIR]: installs what is missing, then configures and builds
# everything (Trevalo.dll, its generators, the tests and examples).
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
"$root/tools/install-deps.sh"
cmake -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-i686.cmake" >/dev/null
cmake --build "$build" -j"$(nproc)"
