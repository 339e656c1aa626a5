#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the .deb from the build tree, then checks what a user installing it gets.
# Usage: check_deb.sh path/to/CPackConfig.cmake
set -euo pipefail
config=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpack --config "$config" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 || {
    cat "$work/cpack.log"
    exit 1
}
deb=$(ls "$work"/out/*.deb)
fail() { echo "FAIL: $*"; exit 1; }

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for package in libqt6core6 libqt6widgets6 libqt6serialport6 libqt6svg6 qt6-translations-l10n; do
    grep -q "$package" <<<"$depends" || fail "Depends lacks $package"
done

files=$(dpkg-deb -c "$deb" | awk '{print $6}')
for path in ./usr/bin/vantrel ./usr/bin/vantrel-cli ./usr/bin/vantrel-devsim \
    ./usr/share/applications/org.example.vantrel.desktop \
    ./usr/share/metainfo/org.example.vantrel.metainfo.xml \
    ./usr/share/icons/hicolor/scalable/apps/org.example.vantrel.svg \
    ./usr/share/man/man1/vantrel-cli.1 ./usr/lib/udev/rules.d/60-vantrel.rules; do
    grep -qx "$path" <<<"$files" || grep -qx "$path.gz" <<<"$files" || fail "package lacks $path"
done

# The desktop entry and the metainfo are valid as shipped.
dpkg-deb -x "$deb" "$work/root"
desktop-file-validate "$work/root/usr/share/applications/org.example.vantrel.desktop"
appstreamcli validate --no-net --pedantic \
    "$work/root/usr/share/metainfo/org.example.vantrel.metainfo.xml" >/dev/null

# The udev rules parse: udevadm verify where this udev has it, else a check of every rule line.
rules="$work/root/usr/lib/udev/rules.d/60-vantrel.rules"
if command -v udevadm >/dev/null && udevadm verify --help >/dev/null 2>&1; then
    udevadm verify "$rules" || fail "udevadm verify rejected the rules"
else
    bash "$(dirname "$0")/check_udev_rules.sh" "$rules" || fail "the udev rules do not parse"
fi

# Unpacked into a clean root, the program runs with nothing but the system's Qt.
help=$("$work/root/usr/bin/vantrel-cli" --help)
grep -q "Usage: vantrel-cli COMMAND" <<<"$help" || fail "vantrel-cli --help printed: $help"

# The rules cover the boards' USB serial chips, each with both settings.
for chip in 'idVendor}=="2341"' 'idVendor}=="1a86", ATTRS{idProduct}=="7523"' \
    'idVendor}=="0403", ATTRS{idProduct}=="6001"' 'idVendor}=="10c4", ATTRS{idProduct}=="ea60"'; do
    grep -F "$chip" "$rules" | grep -F 'ENV{ID_MM_DEVICE_IGNORE}="1"' | grep -qF 'TAG+="uaccess"' ||
        fail "the udev rules do not cover $chip"
done
