#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Windows packages from a fresh clone: the cross Qt (build-qt.sh), the programs
# (build.sh), then into OUTDIR
#   vantrel-VERSION-win64.zip   a portable folder: vantrel.exe, vantrel-cli.exe, the Qt and MinGW
#                               runtime DLLs and the plugins they load, LICENSE, README.txt and
#                               the licences and sources notes of what it ships
#   vantrel-VERSION-setup.exe   the same folder as an NSIS installer (Start-menu entry, an
#                               uninstaller in Add/Remove Programs, silent mode with /S)
# Usage: scripts/windows/package.sh OUTDIR [BUILD_DIR]
set -euo pipefail
source "$(dirname "$0")/common.sh"

[ $# -ge 1 ] || {
    echo "Usage: $0 OUTDIR [BUILD_DIR]" >&2
    exit 1
}
mkdir -p "$1"
out_dir=$(cd "$1" && pwd)
build_dir=${2:-$repo_dir/build-windows}

"$win_dir/build.sh" "$build_dir"
qt_prefix=$(win_qt_prefix)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build_dir/CMakeCache.txt")
[ -n "$version" ] || {
    echo "package.sh: no project version in $build_dir/CMakeCache.txt" >&2
    exit 1
}
# Windows' version resources take four numbers: 2.0 is 2.0.0.0, 2.1.3 is 2.1.3.0.
# shellcheck disable=SC2086 # split at the dots on purpose
file_version=$(IFS=. && set -- $version 0 0 0 && echo "$1.$2.$3.$4")
name=vantrel-$version-win64
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
stage=$work/$name
mkdir -p "$stage/licences"

# The programs, and the plugins Qt loads for them: the Windows platform, the native style, SVG
# pictures and SVG icons.
cp "$build_dir/vantrel.exe" "$build_dir/vantrel-cli.exe" "$stage/"
for plugin in platforms/qwindows styles/qwindowsvistastyle imageformats/qsvg iconengines/qsvgicon; do
    mkdir -p "$stage/$(dirname "$plugin")"
    cp "$qt_prefix/plugins/$plugin.dll" "$stage/$plugin.dll"
done

# Every DLL they import from the cross Qt or the MinGW runtime, followed through the DLLs it
# brings; the system's own DLLs (KERNEL32, USER32, ...) are found in neither and stay out.
dll_dirs=("$qt_prefix/bin" "$mingw_gcc_dir" "$mingw_sysroot/lib" "$mingw_sysroot/bin")
find_dll() {
    local dir
    for dir in "${dll_dirs[@]}"; do
        # Import names are case-blind on Windows.
        found=$(find "$dir" -maxdepth 1 -iname "$1" -print -quit 2>/dev/null)
        [ -n "$found" ] && {
            echo "$found"
            return 0
        }
    done
    return 1
}
pending=("$stage"/*.exe "$stage"/*/*.dll)
while ((${#pending[@]})); do
    binary=${pending[0]}
    pending=("${pending[@]:1}")
    for dll in $(x86_64-w64-mingw32-objdump -p "$binary" | sed -n 's/^\s*DLL Name: //p'); do
        [ -e "$stage/$dll" ] && continue
        if source_dll=$(find_dll "$dll"); then
            cp "$source_dll" "$stage/$dll"
            pending+=("$stage/$dll")
        fi
    done
done
x86_64-w64-mingw32-strip --strip-unneeded "$stage"/*.exe "$stage"/*.dll "$stage"/*/*.dll

# The licences: ours, Qt's (LGPL 3, with the GPL it builds on), and those of the fonts inside
# vantrel.exe and of the MinGW runtime; and where the Qt sources come from, with our patches.
license=$repo_dir/LICENSE
[ -f "$license" ] || license=/usr/share/common-licenses/GPL-3
crlf() { sed 's/\r*$/\r/' "$@"; }
crlf "$license" >"$stage/LICENSE.txt"
crlf /usr/share/common-licenses/LGPL-3 >"$stage/licences/Qt-LGPL-3.txt"
crlf /usr/share/common-licenses/GPL-3 >"$stage/licences/GPL-3.txt"
crlf /usr/share/doc/fonts-dejavu-core/copyright >"$stage/licences/DejaVu-fonts.txt"
crlf /usr/share/doc/fonts-liberation2/copyright >"$stage/licences/Liberation-fonts.txt"
crlf /usr/share/doc/gcc-mingw-w64-base/copyright >"$stage/licences/MinGW-GCC-runtime.txt"
crlf /usr/share/doc/mingw-w64-common/copyright >"$stage/licences/MinGW-w64-winpthreads.txt"
for patch in "$win_dir"/patches/*.patch; do
    crlf "$patch" >"$stage/licences/$(basename "$patch")"
done
qtbase_version=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || true)
crlf >"$stage/licences/Qt-sources.txt" <<TEXT
The Qt libraries in this folder (Qt6*.dll and the plugins in platforms, styles, imageformats
and iconengines) are Qt 6.4.2, used under the GNU Lesser General Public License version 3
(Qt-LGPL-3.txt, which builds on GPL-3.txt). You may replace them with your own build of the
same Qt version.

Where their sources come from:
- qtbase: Debian 12's source package qt6-base ${qtbase_version:-6.4.2+dfsg}
  (apt-get source qt6-base; https://sources.debian.org/src/qt6-base/), cross-compiled with
  Debian's MinGW-w64. The Windows tablet headers that Debian's source leaves out come from
  Wine's libwine-dev package (LGPL 2.1 or later).
- Qt Serial Port and Qt Svg: Qt's upstream tarballs qtserialport-everywhere-src-6.4.2.tar.xz
  and qtsvg-everywhere-src-6.4.2.tar.xz (https://download.qt.io/archive/qt/6.4/6.4.2/submodules/),
  SHA-256:
$(sed 's/^/    /' "$win_dir/inputs.sha256" | grep everywhere)
- Qt Serial Port carries two changes of ours, both in this folder:
  qtserialport-notifier-leftovers.patch, which keeps a reply that arrives while the program
  waits for its own write from going unnoticed, and qtserialport-wine-poll.patch, which lets it
  receive when the program runs under Wine and has no effect on Windows.

The build scripts are in the program's source repository, under scripts/windows/.
TEXT
crlf >"$stage/README.txt" <<TEXT
Vantrel configurator $version for Windows (64-bit)

Reads, edits and uploads the settings of a Vantrel APRS digipeater over its serial port.

- vantrel.exe       the configurator's windows
- vantrel-cli.exe   the same from a command prompt: vantrel-cli --help

This folder runs from wherever it is; nothing needs installing. The board shows up as a COM
port (COM3, say) once Windows has a driver for its USB serial chip: boards with a CH340 chip
need WCH's CH341SER driver, boards with a CP210x chip the driver from Silicon Labs; FTDI and
Arduino boards usually work as they are. "vantrel-cli doctor" lists the ports and the
adapters that lack a driver.

Licence: GNU General Public License version 3 or later (LICENSE.txt). The Qt libraries are
used under the LGPL 3; see licences/ for every licence and for where the sources come from.
TEXT

rm -f "$out_dir/$name.zip"
(cd "$work" && zip -q -r -9 -X "$out_dir/$name.zip" "$name")

# The installer: every file of the folder, listed for the install and for the uninstall.
nsis=$work/nsis
mkdir -p "$nsis"
: >"$nsis/install-files.nsh"
: >"$nsis/uninstall-files.nsh"
(cd "$stage" && find . -type d | sort) | while read -r dir; do
    rel=${dir#./}
    [ "$rel" = . ] && rel=
    win_rel=${rel//\//\\}
    echo "SetOutPath \"\$INSTDIR${rel:+\\$win_rel}\"" >>"$nsis/install-files.nsh"
    find "$stage/$rel" -maxdepth 1 -type f | sort | while read -r file; do
        echo "File \"$file\"" >>"$nsis/install-files.nsh"
        echo "Delete \"\$INSTDIR${rel:+\\$win_rel}\\$(basename "$file")\"" >>"$nsis/uninstall-files.nsh"
    done
done
# Folders deepest first, each only once empty.
(cd "$stage" && find . -mindepth 1 -type d | sort -r) | while read -r dir; do
    rel=${dir#./}
    echo "RMDir \"\$INSTDIR\\${rel//\//\\}\"" >>"$nsis/uninstall-files.nsh"
done
size_kb=$(du -sk "$stage" | cut -f1)
makensis -V2 -NOCD -DVERSION="$version" -DFILE_VERSION="$file_version" \
    -DOUTFILE="$out_dir/vantrel-$version-setup.exe" -DLICENSE_FILE="$stage/LICENSE.txt" \
    -DSIZE_KB="$size_kb" "-X!addincludedir $nsis" "$win_dir/installer.nsi"

ls -l "$out_dir/$name.zip" "$out_dir/vantrel-$version-setup.exe"
