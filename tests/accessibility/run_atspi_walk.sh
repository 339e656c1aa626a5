#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs atspi_walk.py against the program as a screen reader meets it: on a virtual X display
# (the xcb platform; the offscreen one has no accessibility bus), in a D-Bus session of its own
# that starts the accessibility bus on demand, with Qt's AT-SPI bridge switched on as it is when
# a screen reader runs. Exits 77 (skipped) when a tool it needs is not installed.
# Usage: run_atspi_walk.sh PROGRAM
set -euo pipefail
here=$(dirname "$0")

for tool in xvfb-run xauth dbus-run-session; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed (scripts/setup.sh installs it)"
        exit 77
    fi
done
# Debian's own Python, which sees python3-pyatspi, even where another python3 comes first.
python=/usr/bin/python3
[ -x "$python" ] || python=python3
if ! "$python" -c 'import pyatspi' 2>/dev/null; then
    echo "SKIP: python3-pyatspi is not installed (scripts/setup.sh installs it)"
    exit 77
fi

export QT_QPA_PLATFORM=xcb
# Under the sanitizers: Qt's X11 platform reads the keyboard map through libxkbcommon-x11, which
# calls strndup on names that end with their buffer, without a NUL. That is legal (strndup stops
# after n bytes) but fails AddressSanitizer's strict string checks, which stay on for every other
# test.
if [ -n "${ASAN_OPTIONS:-}" ]; then
    export ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0"
fi
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# -noreset: the accessibility bus, started when the walk first asks for it, opens the display to
# publish its address on the root window and closes it again. When that was the last client, Xvfb
# resets, and the program, connecting during the reset, is refused ("could not connect to
# display"). Without the option this happened in about one walk of seven on a busy machine.
exec xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" \
    dbus-run-session -- "$python" "$here/atspi_walk.py" "$1"
