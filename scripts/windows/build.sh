#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds the Windows programs and tests: vantrel.exe (windowed), vantrel-cli.exe (console)
# and every test that needs no pseudo-terminal, into BUILD_DIR (default build-windows/).
# Builds or reuses the cross Qt first (build-qt.sh). As test.sh does for Linux, CI (CI set)
# builds with warnings as errors; a user's build only shows them. The compiler's output goes to
# standard error, so that it stays in sight when a caller keeps only the results.
# Usage: scripts/windows/build.sh [BUILD_DIR] [extra cmake arguments...]
set -euo pipefail
source "$(dirname "$0")/common.sh"

build_dir=${1:-$repo_dir/build-windows}
shift || true
qt_prefix=$("$win_dir/build-qt.sh" | tail -n 1)

# A compiler cache, when the machine has one, makes rebuilds from a fresh clone cheap.
launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
werror=OFF
[ -z "${CI:-}" ] || werror=ON
cmake -S "$repo_dir" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release "${launcher[@]}" \
    -DCMAKE_TOOLCHAIN_FILE="$win_toolchain" -DCMAKE_PREFIX_PATH="$qt_prefix" \
    -DVANTREL_WERROR="$werror" "$@" >/dev/null
cmake --build "$build_dir" --parallel >&2
