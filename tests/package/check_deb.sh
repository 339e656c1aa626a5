#!/usr/bin/env bash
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
for package in libqt6core6 libqt6widgets6 libqt6serialport6 libqt6svg6; do
    grep -q "$package" <<<"$depends" || fail "Depends lacks $package"
done

files=$(dpkg-deb -c "$deb" | awk '{print $6}')
for path in ./usr/bin/vantrel ./usr/bin/vantrel-cli ./usr/bin/vantrel-devsim \
    ./usr/share/applications/org.example.vantrel.desktop \
    ./usr/share/metainfo/org.example.vantrel.metainfo.xml \
    ./usr/share/icons/hicolor/scalable/apps/org.example.vantrel.svg \
    ./usr/share/man/man1/vantrel-cli.1; do
    grep -qx "$path" <<<"$files" || grep -qx "$path.gz" <<<"$files" || fail "package lacks $path"
done

# The desktop entry and the metainfo are valid as shipped.
dpkg-deb -x "$deb" "$work/root"
desktop-file-validate "$work/root/usr/share/applications/org.example.vantrel.desktop"
appstreamcli validate --no-net --pedantic \
    "$work/root/usr/share/metainfo/org.example.vantrel.metainfo.xml" >/dev/null

# Unpacked into a clean root, the program runs with nothing but the system's Qt.
help=$("$work/root/usr/bin/vantrel-cli" --help)
grep -q "Usage: vantrel-cli COMMAND" <<<"$help" || fail "vantrel-cli --help printed: $help"
