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
    ./usr/share/man/man1/vantrel-cli.1 ./usr/lib/udev/rules.d/60-vantrel.rules \
    ./usr/share/doc/vantrel/copyright; do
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

# One version everywhere: the package's, each program's --version, the metainfo's release and the
# man page's header.
version=$(dpkg-deb -f "$deb" Version)
root=$work/root
for program in vantrel vantrel-cli vantrel-devsim; do
    said=$(QT_QPA_PLATFORM=offscreen "$root/usr/bin/$program" --version)
    [ "$said" = "$program $version" ] ||
        fail "$program --version printed '$said', the package is $version"
done
grep -qF "<release version=\"$version\"" "$root/usr/share/metainfo/org.example.vantrel.metainfo.xml" ||
    fail "the metainfo's release is not $version"
zcat -f "$root"/usr/share/man/man1/vantrel-cli.1* | grep -q "^\.TH .*\"vantrel $version\"" ||
    fail "the man page's header does not name version $version"

# The licence, in Debian's machine-readable format, with the program's licence and Qt's named.
copyright=$root/usr/share/doc/vantrel/copyright
head -n 1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    fail "the copyright file is not in the machine-readable format"
grep -qx 'License: GPL-3.0-or-later' "$copyright" || fail "the copyright file lacks the licence"
grep -q 'Lesser' "$copyright" || fail "the copyright file does not say how Qt is used"

# The rules cover the boards' USB serial chips, each with both settings.
for chip in 'idVendor}=="2341"' 'idVendor}=="1a86", ATTRS{idProduct}=="7523"' \
    'idVendor}=="0403", ATTRS{idProduct}=="6001"' 'idVendor}=="10c4", ATTRS{idProduct}=="ea60"'; do
    grep -F "$chip" "$rules" | grep -F 'ENV{ID_MM_DEVICE_IGNORE}="1"' | grep -qF 'TAG+="uaccess"' ||
        fail "the udev rules do not cover $chip"
done
