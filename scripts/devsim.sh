# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Shared by the scripts that talk to the virtual device (sourced, not run).

# devsim_start PROGRAM OUT ERR [OPTION...]: starts vantrel-devsim in the background, its output
# to OUT and its errors to ERR, and waits up to 10 s for the first line it writes, the path of
# its pseudo-terminal, or until it ends. Sets devsim_pid and devsim_port; returns non-zero, with
# devsim_port empty, when no path came.
devsim_start() {
    local program=$1 out=$2 err=$3
    shift 3
    "$program" "$@" >"$out" 2>"$err" &
    devsim_pid=$!
    devsim_port=
    for _ in $(seq 200); do
        [ -s "$out" ] && break
        kill -0 "$devsim_pid" 2>/dev/null || break
        sleep 0.05
    done
    devsim_port=$(head -n 1 "$out")
    if [ -z "$devsim_port" ]; then
        echo "vantrel-devsim gave no port: $(head -c 500 "$err" 2>/dev/null)" >&2
        return 1
    fi
}
