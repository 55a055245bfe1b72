#!/bin/sh
# rebuild_and_compare.sh SOURCE DLL WORK: builds Trevalo.dll once more from
# SOURCE in a fresh tree at WORK, a different folder, and compares it byte
# for byte with DLL.
set -eu
source=$1
dll=$2
work=$3
rm -rf "$work"
trap '"$source/tools/wine-prefix" stop "$work/wineprefix"' EXIT
cmake -S "$source" -B "$work" -DCMAKE_TOOLCHAIN_FILE="$source/cmake/mingw-i686.cmake" >/dev/null
cmake --build "$work" --target Trevalo -j4 >/dev/null
if cmp "$dll" "$work/bin/Trevalo.dll"; then
    echo "the second build is the same, byte for byte"
else
    echo "the second build differs" >&2
    exit 1
fi
