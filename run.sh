#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and starts the program.
#   ./run.sh           start the configurator
#   ./run.sh --demo    start it with a virtual device already selected (no hardware needed)
# Other arguments are passed to the program (e.g. --port /dev/ttyUSB0).
set -euo pipefail
cd "$(dirname "$0")"

scripts/setup.sh build

if [ "${1:-}" = "--demo" ]; then
    shift
    fifo=$(mktemp -u)
    mkfifo "$fifo"
    build/seriallink/vantrel-devsim >"$fifo" &
    sim=$!
    trap 'kill "$sim" 2>/dev/null || true; rm -f "$fifo"' EXIT
    exec 3<"$fifo"
    read -r port <&3
    echo "Virtual device on $port"
    # Keep showing what the virtual device logs.
    cat <&3 &
    build/app/vantrel --port "$port" "$@"
else
    exec build/app/vantrel "$@"
fi
