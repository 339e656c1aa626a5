# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Shared by the Windows scripts (sourced, not run): where the inputs and the cache live, the
# cross Qt prefix for this recipe, the Debian packages the Windows build needs, and a fresh Wine.
#
#   VANTREL_WIN_INPUTS  folder with the Qt Serial Port and Qt Svg tarballs and the qtbase seed
#                       (default: ../shared/windows beside the repository)
#   VANTREL_WIN_CACHE   cache folder outside the tree (default: ~/.cache/vantrel-windows)
#   VANTREL_QT_FROM_SOURCE=1  build qtbase from Debian's source package even when the seed matches

win_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
repo_dir=$(cd "$win_dir/../.." && pwd)
win_inputs=${VANTREL_WIN_INPUTS:-$repo_dir/../shared/windows}
win_cache=${VANTREL_WIN_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/vantrel-windows}
win_toolchain=$win_dir/mingw-w64-x86_64.cmake
mingw_sysroot=/usr/x86_64-w64-mingw32
mingw_gcc_dir=$(ls -d /usr/lib/gcc/x86_64-w64-mingw32/*-posix 2>/dev/null | sort -V | tail -n 1)

# Everything that decides what the cross Qt contains: change any of it and the prefix gets a new
# key, so a stale Qt is never reused.
win_recipe_files=(
    "$win_dir/build-qt.sh"
    "$win_dir/mingw-w64-x86_64.cmake"
    "$win_dir/inputs.sha256"
    "$win_dir"/patches/*.patch
)

win_recipe_key() {
    cat "${win_recipe_files[@]}" | sha256sum | cut -c1-16
}

win_qt_prefix() {
    echo "$win_cache/qt-6.4.2-$(win_recipe_key)/qt6-win"
}

win_install_packages() {
    "$repo_dir/scripts/install-packages.sh" \
        cmake ninja-build xz-utils perl dpkg-dev file \
        qt6-base-dev qt6-base-dev-tools \
        g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 \
        wine wine64 fonts-wine nsis zip unzip fonts-dejavu-core fonts-liberation2 \
        xvfb xauth imagemagick x11-utils
}

# The expected SHA-256 of an input, as recorded in the tree (never taken from the inputs' folder).
win_input_sum() {
    awk -v f="$1" '$2 == f { print $1 }' "$win_dir/inputs.sha256"
}

# Succeeds when the named input is present and matches its recorded checksum.
win_input_ok() {
    local file=$win_inputs/$1 want
    want=$(win_input_sum "$1")
    [ -n "$want" ] && [ -f "$file" ] && [ "$(sha256sum "$file" | cut -d' ' -f1)" = "$want" ]
}

# Debian's 64-bit Wine; there is no 32-bit Wine here, so nothing may ask for it.
wine64=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver64

# A fresh Wine prefix in a temporary folder, with nothing that waits on a dialog: no Mono or Gecko
# download prompt, no debug chatter. Sets WINEPREFIX and friends; the caller removes the folder.
win_fresh_wine() {
    export WINEPREFIX=$1
    export WINEARCH=win64
    export WINEDEBUG=-all
    export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
    export WINELOADER=$wine64
    mkdir -p "$WINEPREFIX"
    "$wine64" wineboot --init >/dev/null 2>&1
    "$wineserver" -w
}
