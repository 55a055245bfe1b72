#!/bin/sh
# demo.sh [BUILD_DIR]: builds Trevalo.dll, registers it with Wine's own
# regsvr32 in the build's private prefix, then runs every example client:
# examples/*.vbs and examples/*.js through cscript, and the build's
# bin/example_*.exe. Exits non-zero when a step fails.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}

"$root/tools/build.sh" "$build"
build=$(cd "$build" && pwd)
prefix=$build/wineprefix
# The example programs write their files into the folder they start in.
outputs=$build/demo-outputs
mkdir -p "$outputs"

trap '"$root/tools/wine-prefix" stop "$prefix"' EXIT

# Every Wine call gets no terminal input, so that nothing can wait on one,
# and a time limit, so that a client that hangs cannot hold up the rest.
wine_call() {
    timeout 120 "$build/wine-run" "$@" </dev/null
}

# regsvr32 and cscript take options that begin with a slash, so they get
# Windows paths, never Unix ones.
windows_path() {
    wine_call winepath -w "$1"
}

# dash's echo would read the backslashes of Windows paths as escapes.
say() {
    printf '%s\n' "$*"
}

failures=0
run_step() {
    title=$1
    shift
    say
    say "== $title"
    if "$@"; then
        :
    else
        say "!! failed with exit code $?: $title"
        failures=$((failures + 1))
    fi
}

dll=$(windows_path "$build/bin/Trevalo.dll")
say
say "== regsvr32 $dll"
# /s: the answer comes back as the exit code, never as a message box.
if ! wine_call regsvr32 /s "$dll"; then
    say "!! regsvr32 could not register $dll"
    exit 1
fi
say "registered in the Wine prefix $prefix"

cd "$outputs"
for script in "$root"/examples/*.vbs "$root"/examples/*.js; do
    [ -f "$script" ] || continue
    run_step "cscript examples/${script##*/}" wine_call cscript //nologo "$(windows_path "$script")"
done
for program in "$build"/bin/example_*.exe; do
    [ -f "$program" ] || continue
    run_step "bin/${program##*/}" wine_call "$program"
done

say
say "== outputs of the examples, in $outputs:"
ls -l "$outputs"
if [ "$failures" -ne 0 ]; then
    say "$failures example(s) failed"
    exit 1
fi
say "all examples ran"
