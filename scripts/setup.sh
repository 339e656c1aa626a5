#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Shared set-up for run.sh and test.sh: installs the Debian packages the build, the tests and the
# windows need (only those that are missing; direwolf brings the APRS decoder the beacon tests
# read our texts with; the accessibility test reads the windows over AT-SPI with python3-pyatspi,
# on a virtual X display in a D-Bus session of its own; qt6-l10n-tools and qt6-tools-dev compile
# the translations, and qt6-translations-l10n holds Qt's own for its dialogs), then configures
# and builds into the given folder.
# Usage: scripts/setup.sh BUILD_DIR [extra cmake arguments...]
set -euo pipefail
here=$(dirname "$0")

"$here/install-packages.sh" \
    build-essential cmake ninja-build pkg-config dpkg-dev file desktop-file-utils appstream \
    qt6-base-dev qt6-base-dev-tools qt6-serialport-dev qt6-svg-dev libgl-dev \
    qt6-l10n-tools qt6-tools-dev qt6-translations-l10n \
    libfontconfig-dev fonts-dejavu-core fonts-liberation2 fontconfig \
    direwolf \
    python3-pyatspi at-spi2-core dbus-daemon xvfb xauth

build_dir=$1
shift
# A compiler cache, when the machine has one, makes rebuilds after a checkout cheap.
launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S "$here/.." -B "$build_dir" -G Ninja "${launcher[@]}" "$@" >/dev/null
cmake --build "$build_dir" -j"$(nproc)"
