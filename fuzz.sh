#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz targets (clang, libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer) in
# fuzz-build/ and runs each in turn for the given number of seconds (default 60), starting from
# its seed corpus in fuzz/corpus/<target>/. Exits non-zero if any target finds anything; the input
# that did it is left in fuzz-build/findings/<target>/.
#   ./fuzz.sh [seconds] [target...]
set -euo pipefail
cd "$(dirname "$0")"

seconds=${1:-60}
shift || true
targets=("$@")
if ((${#targets[@]} == 0)); then
    targets=(fuzz_coordinates fuzz_configfile fuzz_devicereply)
fi

# Longest input per target: an edit holds 10 bytes; a configuration file is 540 bytes when the
# program writes it, so 2 KiB leaves room for line breaks and junk; a device reply of 1 KiB is
# more than two records with noise around them.
declare -A max_len=([fuzz_coordinates]=10 [fuzz_configfile]=2048 [fuzz_devicereply]=1024)

scripts/install-packages.sh clang libclang-rt-14-dev cmake ninja-build \
    qt6-base-dev qt6-base-dev-tools qt6-serialport-dev qt6-svg-dev libgl-dev

build=fuzz-build
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ \
    -DVANTREL_SANITIZE=ON -DVANTREL_FUZZ=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j2 --target "${targets[@]}"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:symbolize=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS="suppressions=$PWD/lsan.supp:print_suppressions=0"
export QT_QPA_PLATFORM=offscreen

failed=()
summary=()
for target in "${targets[@]}"; do
    corpus="$build/corpus/$target"
    findings="$build/findings/$target"
    log="$build/logs/$target.log"
    mkdir -p "$corpus" "$findings" "$(dirname "$log")"
    echo "== $target: ${seconds}s"
    status=0
    # New inputs go to the working corpus in the build folder; the seeds stay as committed.
    "$build/fuzz/$target" "$corpus" "fuzz/corpus/$target" \
        -max_total_time="$seconds" -max_len="${max_len[$target]}" -timeout=25 -rss_limit_mb=4096 \
        -dict="fuzz/$target.dict" -artifact_prefix="$findings/" -print_final_stats=1 \
        >"$log" 2>&1 || status=$?
    # The last status line carries the coverage; the final statistics the number of runs.
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1 || true)
    cov=$(grep -Eo 'cov: [0-9]+ ft: [0-9]+' "$log" | tail -1 || true)
    line="$target: ${runs:-?} runs, ${cov:-no coverage line}"
    if ((status != 0)); then
        line+=" -- FINDING (exit $status), see $log and $findings/"
        failed+=("$target")
        grep -E 'ERROR|property broken|SUMMARY' "$log" | head -5 || true
    fi
    echo "$line"
    summary+=("$line")
done

echo
printf '%s\n' "${summary[@]}"
if ((${#failed[@]})); then
    echo "Findings in: ${failed[*]}"
    exit 1
fi
