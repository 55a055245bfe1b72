#!/bin/sh
# client_test.sh CASE PREFIX DLL: one registration or script test, through
# the platform's own clients in the Wine prefix PREFIX, for the Trevalo.dll
# at the Unix path DLL. Each case starts from an unregistered library.
set -eu
case_name=$1
prefix=$2
here=$(cd "$(dirname "$0")" && pwd)
tools=$here/../../tools
. "$here/wine_clients.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"; stop_prefix' EXIT

dll=$(windows_path "$3")

class_key='HKEY_CLASSES_ROOT\CLSID\{A07EA552-13E8-4C04-AAFC-5F99ED6B27EA}'
type_library_key='HKEY_CLASSES_ROOT\TypeLib\{D2B9F62D-F1CC-4738-A425-F13BDD9BCC1D}'
prog_id_key='HKEY_CLASSES_ROOT\Trevalo.clsCards'
interface_key='HKEY_CLASSES_ROOT\Interface\{703A0CC0-79EF-445D-B0BC-574D6AF46104}'

expect_line() {
    printf '%s\n' "$2" | grep -Fxq -- "$1" || fail "expected the line [$1] in: $2"
}

# reg query answers 1 for a key that is not there.
expect_none_of_our_keys() {
    for key in "$class_key" "$prog_id_key" "$type_library_key" "$interface_key"; do
        if win reg query "$key" >/dev/null 2>&1; then
            win reg query "$key" /s >&2 || true
            fail "$key is still in the registry"
        fi
    done
}

expect_same_registry() {
    cmp -s "$1" "$2" && return 0
    diff "$1" "$2" >&2 || true
    fail "$3"
}

# One value of a key in a regedit export, as regedit writes it: in quotes,
# backslashes doubled; NAME @ is the key's default value. Key names compare
# without case, as the registry compares them; they reach awk through the
# environment, because awk -v would read their backslashes as escapes.
registry_value() {
    section="[$2]" name="$3=" awk '
        /^\[/ { inside = (tolower($0) == tolower(ENVIRON["section"])); next }
        inside && index($0, ENVIRON["name"]) == 1 { print substr($0, length(ENVIRON["name"]) + 1) }' "$1"
}

expect_value() {
    actual=$(registry_value "$work/registered.reg" "$1" "$2")
    [ "$actual" = "$3" ] || fail "$1 $2: [$actual], expected [$3]"
}

# What a client needs of the registration, read back as regedit writes it.
expect_registered_at() {
    quoted_path="\"$(printf '%s' "$1" | sed 's/\\/\\\\/g')\""
    : >"$work/registered.reg"
    for key in "$class_key" "$prog_id_key" "$type_library_key"; do
        export_key "$key" "$work/key.reg"
        cat "$work/key.reg" >>"$work/registered.reg" 2>/dev/null || true
    done
    expect_value "$class_key\\InprocServer32" @ "$quoted_path"
    expect_value "$class_key\\InprocServer32" '"ThreadingModel"' '"Apartment"'
    expect_value "$prog_id_key\\CLSID" @ '"{A07EA552-13E8-4C04-AAFC-5F99ED6B27EA}"'
    expect_value "$type_library_key\\2.0\\0\\win32" @ "$quoted_path"
}

expect_created() {
    run_script create_object.vbs
    expect_line "created: HEARTS KING" "$output"
}

expect_not_created() {
    run_script create_object.vbs
    case $output in
    "not created: "*) ;;
    *) fail "created Trevalo.clsCards without registration: $output" ;;
    esac
}

expect_checks_passed() {
    run_script "$1"
    expect_line "passed" "$output"
}

# Every case starts with none of our keys, whatever an earlier run left;
# what unregistration leaves is for the cases below to find.
win regsvr32 /s /u "$dll" >/dev/null 2>&1 || true
for key in "$class_key" "$prog_id_key" "$type_library_key" "$interface_key"; do
    win reg delete "$key" /f >/dev/null 2>&1 || true
done
expect_none_of_our_keys

case $case_name in
registers)
    register "$dll"
    expect_registered_at "$dll"
    expect_created
    ;;
names_through_vbscript)
    register "$dll"
    expect_checks_passed deck_names_test.vbs
    ;;
names_through_jscript)
    register "$dll"
    expect_checks_passed deck_names_test.js
    ;;
unregisters)
    export_key HKEY_CLASSES_ROOT "$work/before.reg"
    register "$dll"
    unregister "$dll"
    expect_none_of_our_keys
    export_key HKEY_CLASSES_ROOT "$work/after.reg"
    expect_same_registry "$work/before.reg" "$work/after.reg" \
        "unregistration did not give back the registry as it was before registration"
    expect_not_created
    # Unregistration treats what is already gone as done.
    win regsvr32 /s /u "$dll" || fail "unregistering a library that is not registered answered $?"
    ;;
registers_twice)
    register "$dll"
    export_key HKEY_CLASSES_ROOT "$work/once.reg"
    register "$dll"
    export_key HKEY_CLASSES_ROOT "$work/twice.reg"
    expect_same_registry "$work/once.reg" "$work/twice.reg" "a second registration changed the registry"
    expect_created
    unregister "$dll"
    expect_none_of_our_keys
    ;;
registers_from_unusual_folder)
    # Blanks, Latin accents and characters of no single ANSI code page.
    folder='Program Files/Trévalo Ünï ♠ карты 纸牌'
    mkdir -p "$prefix/drive_c/$folder"
    trap 'rm -rf "$work" "$prefix/drive_c/$folder"; stop_prefix' EXIT
    cp "$3" "$prefix/drive_c/$folder/"
    copy="C:\\$(printf '%s' "$folder" | tr / '\\')\\Trevalo.dll"
    register "$copy"
    expect_registered_at "$copy"
    expect_created
    unregister "$copy"
    expect_none_of_our_keys
    ;;
*)
    fail "no case $case_name"
    ;;
esac
