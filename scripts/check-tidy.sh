#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs clang-tidy with the committed .clang-tidy over the program's own sources listed in a
# build's compile_commands.json, one file per core at a time: the programs, their libraries, the
# benchmarks and the library the tests share (tests/support), not the moc, uic and resource files
# generated into the build, and not the test suites themselves (their checking macros would double
# the time for little). Fails, naming each finding, when clang-tidy finds anything. Run by
# test.sh after the build.
# Usage: scripts/check-tidy.sh BUILD_DIR
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$1" && pwd)

"$top/scripts/install-packages.sh" clang-tidy

folders='(app|beacons|bench|cli|config|seriallink|tools)'
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! run-clang-tidy -p "$build" -j "$(nproc)" -quiet -header-filter "^$top/($folders|tests)/" \
    "^$top/($folders|tests/support)/.*\.cpp$" >"$log" 2>&1; then
    # The findings alone, without the colours run-clang-tidy always asks for, the command line
    # of every file or the counts of what was hidden in the system's headers.
    sed -E 's/\x1b\[[0-9;]*m//g' "$log" |
        grep -v -e '^clang-tidy-[0-9]* --' -e '^[0-9]* warnings\? generated' \
            -e '^Suppressed [0-9]* warnings' -e '^Use -header-filter=' >&2 || true
    echo "clang-tidy: findings above (fix them, or add NOLINT(check) with the reason)" >&2
    exit 1
fi
echo "clang-tidy: no findings"
