#!/bin/sh
# test.sh [BUILD_DIR]: builds, then runs the whole test suite under Wine.
# Exits non-zero on any failure.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
"$root/tools/build.sh" "$build"
trap '"$root/tools/wine-prefix" stop "$build/wineprefix"' EXIT
"$root/tools/wine-prefix" start "$build/wineprefix"
cd "$build"
ctest --output-on-failure -j"$(nproc)" --timeout 300
