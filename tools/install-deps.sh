#!/bin/sh
# Installs what building and testing Trevalo needs on Debian 12: the i386
# architecture, the MinGW-w64 i686 toolchain, 32-bit Wine and the GoogleTest
# sources. Does nothing when everything is already there.
set -eu

packages="cmake g++-mingw-w64-i686 mingw-w64-tools wine wine32:i386 libwine-dev googletest"

missing=""
for package in $packages; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed" || missing="$missing $package"
done
[ -z "$missing" ] && exit 0

echo "installing:$missing"
if [ "$(id -u)" -ne 0 ]; then
    echo "missing packages need root to install:$missing" >&2
    exit 1
fi
dpkg --print-foreign-architectures | grep -qx i386 || dpkg --add-architecture i386
apt-get update -q
DEBIAN_FRONTEND=noninteractive apt-get install -y -q $missing
