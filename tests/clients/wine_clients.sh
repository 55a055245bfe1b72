# Sourced by the client tests: the platform's own tools (regsvr32, cscript,
# reg, regedit) run in the client tests' private Wine prefix.
# Needs: prefix (that prefix's folder) and tools (the repository's tools/).

# The same locale for every call, so that non-ASCII paths on the command
# line reach Wine intact whatever the caller's environment.
export LC_ALL=C.UTF-8

# Input detached, so that nothing waits on a terminal; a time limit, so that
# a hung program fails its test instead of stalling the suite.
win() {
    timeout 120 "$tools/wine-run" "$prefix" "$@" </dev/null
}

stop_prefix() {
    "$tools/wine-prefix" stop "$prefix"
}

fail() {
    printf 'FAILED: %s\n' "$*" >&2
    exit 1
}

# regsvr32 and cscript read a leading slash as an option: they get
# Windows paths.
windows_path() {
    win winepath -w "$1"
}

register() {
    win regsvr32 /s "$1" || fail "regsvr32 $1 answered $?"
}

unregister() {
    win regsvr32 /s /u "$1" || fail "regsvr32 /u $1 answered $?"
}

# Writes a registry key with all below it to a UTF-8 file; regedit itself
# writes UTF-16 and leaves no file for a key that does not exist.
export_key() {
    exported=$work/export.reg
    rm -f "$exported" "$2"
    win regedit /E "$(windows_path "$exported")" "$1" >/dev/null
    [ -f "$exported" ] || return 0
    iconv -f UTF-16 -t UTF-8 "$exported" | tr -d '\r' >"$2"
}

# Runs a script from tests/clients and keeps what it printed in $output.
run_script() {
    output=$(win cscript //nologo "$(windows_path "$here/$1")") || fail "cscript $1 answered $?"
    output=$(printf '%s\n' "$output" | tr -d '\r')
    printf '%s\n' "$output"
}
