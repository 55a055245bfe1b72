#!/bin/sh
# benchmark.sh [BUILD_DIR]: builds, then runs the benchmark under Wine and
# prints its report: each figure of Trevalo.dll beside its floor. The
# build's progress goes to standard error, so that standard output is the
# report alone.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
"$root/tools/build.sh" "$build" >&2
trap '"$root/tools/wine-prefix" stop "$build/wineprefix"' EXIT
"$build/wine-run" "$build/bin/trevalo_benchmark.exe"
