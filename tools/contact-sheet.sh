#!/bin/sh
# contact-sheet.sh [BUILD_DIR]: builds what the contact sheet needs and
# writes BUILD_DIR/contact-sheet.png, all 76 pictures at three times their
# size with their labels. BUILD_DIR defaults to build/ in the source tree and
# is configured for the cross build if it is not yet.
set -eu
source_dir=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${1:-$source_dir/build}
if [ -f "$build_dir/CMakeCache.txt" ]; then
    # Configured again all the same: a tree configured before the sheet's
    # target existed does not know it yet.
    cmake "$build_dir" >/dev/null
else
    cmake -S "$source_dir" -B "$build_dir" -DCMAKE_TOOLCHAIN_FILE="$source_dir/cmake/mingw-i686.cmake" >/dev/null
fi
cmake --build "$build_dir" --target contact_sheet
echo "$build_dir/contact-sheet.png"
