#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Qt that the Windows programs link: qtbase, Qt Serial Port (with our two patches) and
# Qt Svg 6.4.2, cross-compiled with Debian's MinGW-w64 into a cache folder outside the tree.
# The folder's name carries the hash of this recipe, so an unchanged recipe reuses it and a
# changed one builds afresh. Prints the Qt prefix on standard output, and its progress on
# standard error.
#
# qtbase comes from Debian's own source package (apt-get source qt6-base), built with the
# configure line below; a prebuilt seed of exactly that build, found in VANTREL_WIN_INPUTS with
# the checksum recorded in inputs.sha256, is unpacked instead unless VANTREL_QT_FROM_SOURCE=1.
# Qt Serial Port and Qt Svg come from Qt's upstream tarballs (Debian's archive does not serve
# them), checked against inputs.sha256. Variables: see common.sh.
set -euo pipefail
source "$(dirname "$0")/common.sh"

win_install_packages

prefix=$(win_qt_prefix)
key_dir=$(dirname "$prefix")
if [ -f "$key_dir/complete" ]; then
    echo "Cross Qt is up to date." >&2
    echo "$prefix"
    exit 0
fi

rm -rf "$key_dir"
mkdir -p "$key_dir"
work=$(mktemp -d "$win_cache/work.XXXXXX")
trap 'rm -rf "$work"' EXIT
log=$key_dir/build.log
started=$SECONDS
# Each step's output goes to the log; on failure its tail is shown.
run_logged() {
    if ! "$@" >>"$log" 2>&1; then
        echo "build-qt.sh: failed: $*" >&2
        tail -n 40 "$log" >&2
        exit 1
    fi
}

# Options shared by every CMake configure of the cross Qt.
cmake_cross=(-G Ninja -DCMAKE_BUILD_TYPE=Release
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake)

fetch_qtbase_source() {
    # apt-get source needs a deb-src entry; add one for the archive the machine already uses.
    if ! grep -rqsE '^(deb-src|Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/; then
        local sudo_cmd=()
        [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
        # The same archive, suites, components and key as the machine's first deb entry.
        local list=/etc/apt/sources.list.d/vantrel-deb-src
        if [ -f /etc/apt/sources.list.d/debian.sources ]; then
            awk 'NF == 0 { exit } /^Types:/ { print "Types: deb-src"; next } { print }' \
                /etc/apt/sources.list.d/debian.sources |
                "${sudo_cmd[@]}" tee "$list.sources" >/dev/null
        else
            grep -m1 '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' |
                "${sudo_cmd[@]}" tee "$list.list" >/dev/null
        fi
        if ! "${sudo_cmd[@]}" apt-get update -q >>"$log" 2>&1; then
            # Leave apt as it was found rather than broken for everyone.
            "${sudo_cmd[@]}" rm -f "$list.sources" "$list.list"
            echo "build-qt.sh: apt-get update failed with the deb-src entry; removed it" >&2
            exit 1
        fi
    fi
    (cd "$work" && run_logged apt-get source -q qt6-base)
    qtbase_src=$(ls -d "$work"/qt6-base-6.4.2*/ 2>/dev/null | head -n 1)
    [ -n "$qtbase_src" ] || {
        echo "build-qt.sh: apt-get source qt6-base did not give Qt 6.4.2" >&2
        exit 1
    }

    # The +dfsg source drops src/3rdparty/wintab, the tablet API headers the Windows platform
    # plugin includes. Wine ships LGPL copies in libwine-dev; take them from the package file
    # without installing it. They are Winelib headers: two of Wine's own macros come first.
    (cd "$work" && run_logged apt-get download -q libwine-dev)
    dpkg-deb -x "$work"/libwine-dev_*.deb "$work/libwine-dev"
    local wintab_dir=$qtbase_src/src/3rdparty/wintab
    mkdir -p "$wintab_dir"
    cp "$(find "$work/libwine-dev" -name pktdef.h | head -n 1)" "$wintab_dir/pktdef.h"
    cp "$(find "$work/libwine-dev" -name wintab.h | head -n 1)" "$wintab_dir/wine-wintab.h"
    cat >"$wintab_dir/wintab.h" <<'HEADER'
/* Wine's wintab.h, with the two Winelib macros it expects from Wine's own headers. */
#ifndef VANTREL_WINTAB_H
#define VANTREL_WINTAB_H
#include <windows.h>
#ifndef DECL_WINELIB_TYPE_AW
#ifdef UNICODE
#define DECL_WINELIB_TYPE_AW(type) typedef type##W type;
#else
#define DECL_WINELIB_TYPE_AW(type) typedef type##A type;
#endif
#endif
#ifndef API
#define API WINAPI
#endif
#include "wine-wintab.h"
#endif
HEADER
}

build_qtbase_from_source() {
    echo "Building qtbase from Debian's source package (about 50 minutes on 2 cores)..." >&2
    fetch_qtbase_source
    mkdir -p "$work/qtbase-build"
    (cd "$work/qtbase-build" && run_logged "$qtbase_src/configure" -prefix "$prefix" \
        -release -shared -opensource -confirm-license -nomake examples -nomake tests \
        -xplatform win32-g++ -qt-zlib -qt-pcre -qt-libpng -qt-freetype -qt-harfbuzz \
        -qt-doubleconversion -no-feature-jpeg -no-opengl -no-dbus -no-zstd -no-icu \
        -no-feature-sql -no-feature-network -no-feature-xml -no-feature-concurrent \
        -no-feature-printsupport -no-feature-vulkan -no-feature-direct2d1_1 \
        -- "${cmake_cross[@]}" -DCMAKE_TOOLCHAIN_FILE="$win_toolchain")
    run_logged cmake --build "$work/qtbase-build" --parallel
    run_logged cmake --install "$work/qtbase-build"
}

unpack_qtbase_seed() {
    echo "Unpacking the qtbase seed (its checksum matches the recipe's)..." >&2
    tar -xJf "$win_inputs/qtbase-6.4.2-mingw-w64-x86_64.tar.xz" -C "$key_dir"
    [ -f "$prefix/bin/Qt6Core.dll" ] || {
        echo "build-qt.sh: the seed did not unpack to qt6-win/" >&2
        exit 1
    }
}

# Builds one Qt module from its upstream tarball against the cross qtbase in $prefix.
build_module() {
    local name=$1 tarball=$1-everywhere-src-6.4.2.tar.xz
    if ! win_input_ok "$tarball"; then
        echo "build-qt.sh: $win_inputs/$tarball is missing or does not match its SHA-256" >&2
        echo "  (set VANTREL_WIN_INPUTS to the folder that holds Qt's 6.4.2 tarballs)" >&2
        exit 1
    fi
    echo "Building $name..." >&2
    tar -xJf "$win_inputs/$tarball" -C "$work"
    local src=$work/$name-everywhere-src-6.4.2 patch
    for patch in "$win_dir/patches/$name"-*.patch; do
        [ -e "$patch" ] || continue
        run_logged patch -d "$src" -p1 --forward -i "$patch"
    done
    run_logged cmake -S "$src" -B "$work/$name-build" "${cmake_cross[@]}" \
        -DCMAKE_TOOLCHAIN_FILE="$prefix/lib/cmake/Qt6/qt.toolchain.cmake" \
        -DQT_CHAINLOAD_TOOLCHAIN_FILE="$win_toolchain" \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
    run_logged cmake --build "$work/$name-build" --parallel
    run_logged cmake --install "$work/$name-build"
}

if [ "${VANTREL_QT_FROM_SOURCE:-0}" != 1 ] && win_input_ok qtbase-6.4.2-mingw-w64-x86_64.tar.xz; then
    unpack_qtbase_seed
else
    build_qtbase_from_source
fi
qtbase_done=$SECONDS
build_module qtserialport
build_module qtsvg

echo "qtbase $((qtbase_done - started)) s, modules $((SECONDS - qtbase_done)) s" | tee -a "$log" >&2
touch "$key_dir/complete"
# Older recipes' prefixes, and what interrupted runs left, are dead weight now.
find "$win_cache" -mindepth 1 -maxdepth 1 \( -name 'qt-6.4.2-*' -o -name 'work.*' \) \
    ! -path "$key_dir" ! -path "$work" -exec rm -rf {} +
echo "$prefix"
