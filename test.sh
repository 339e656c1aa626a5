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

# CI (CI set, as .ci/run does) builds with warnings as errors; a user's build only shows them.
cmake_args+=(-DVANTREL_WERROR="$([ -n "${CI:-}" ] && echo ON || echo OFF)")

# An unformatted C++ file fails the run before anything is built.
scripts/check-format.sh
scripts/setup.sh "$build_dir" "${cmake_args[@]}"
# Static analysis over the normal build's sources (the sanitizer build compiles the same ones).
if [ "$build_dir" = build ]; then
    scripts/check-tidy.sh "$build_dir"
fi

export QT_QPA_PLATFORM=offscreen
# Sanitizer builds: any report fails the test; the libraries' own known leak reports are listed
# in lsan.supp.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS="suppressions=$PWD/lsan.supp:print_suppressions=0"
cd "$build_dir"
ctest --output-on-failure -j2
