#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and runs every test headless. Exits non-zero on any failure.
#   ./test.sh              normal build in build/
#   ./test.sh --sanitize   AddressSanitizer + UndefinedBehaviorSanitizer build in build-sanitize/
set -euo pipefail
cd "$(dirname "$0")"

build_dir=build
cmake_args=()
if [ "${1:-}" = "--sanitize" ]; then
    build_dir=build-sanitize
    cmake_args=(-DVANTREL_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug)
fi

# An unformatted C++ file fails the run before anything is built.
scripts/check-format.sh
scripts/setup.sh "$build_dir" "${cmake_args[@]}"

export QT_QPA_PLATFORM=offscreen
# Sanitizer builds: any report fails the test; Qt's own known leaks are listed in lsan.supp.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS="suppressions=$PWD/lsan.supp:print_suppressions=0"
cd "$build_dir"
ctest --output-on-failure -j2
