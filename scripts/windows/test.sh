#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Tests the Windows build under Debian's Wine, each run in a fresh Wine prefix:
#   1. every cross-built test under wine64, its results written to a file and printed;
#   2. end to end against vantrel-devsim (the Linux build's), through a Wine COM port mapped to
#      its pseudo-terminal: vantrel-cli.exe read gives the same file as the Linux vantrel-cli,
#      upload --verify succeeds, ports lists the port;
#   3. vantrel.exe in Xvfb shows its main window (a screenshot is kept to be looked at);
#   4. the installer installs silently, the installed vantrel-cli.exe --version runs, and the
#      uninstaller removes everything.
# Builds what is missing first (the Linux build in build/, the Windows build and packages).
# Results, the virtual device's log and the screenshot go to BUILD_DIR/wine-test/.
# Usage: scripts/windows/test.sh [BUILD_DIR]
set -euo pipefail
# Everything runs on one X server of its own: Wine's windows need a display, even the tests'.
# -noreset: the window check below polls with xwininfo, which connects and leaves; without it Xvfb
# resets whenever such a client was the last, and a Wine program connecting then is refused.
if [ -z "${VANTREL_IN_XVFB:-}" ]; then
    source "$(dirname "$0")/common.sh"
    win_install_packages
    VANTREL_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" "$0" "$@"
fi
source "$(dirname "$0")/common.sh"
source "$repo_dir/scripts/devsim.sh"

build_dir=${1:-$repo_dir/build-windows}
linux_build=${VANTREL_LINUX_BUILD:-$repo_dir/build}
results=$build_dir/wine-test
started=$SECONDS

"$win_dir/package.sh" "$build_dir/packages" "$build_dir" >/dev/null
[ -x "$linux_build/seriallink/vantrel-devsim" ] && [ -x "$linux_build/cli/vantrel-cli" ] ||
    "$repo_dir/scripts/setup.sh" "$linux_build" >/dev/null
qt_prefix=$(win_qt_prefix)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build_dir/CMakeCache.txt")

rm -rf "$results"
mkdir -p "$results"
scratch=$(mktemp -d)
devsim_pid=
cleanup() {
    [ -n "$devsim_pid" ] && kill "$devsim_pid" 2>/dev/null || true
    [ -n "${WINEPREFIX:-}" ] && "$wineserver" -k 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT

failures=0
check() { # check DESCRIPTION COMMAND...: runs a check and says how it went
    local what=$1
    shift
    if "$@"; then
        echo "PASS  $what"
    else
        echo "FAIL  $what"
        failures=$((failures + 1))
    fi
}

win_fresh_wine "$scratch/prefix"
winpath() { "$wine64" winepath -w "$1" 2>/dev/null | tr -d '\r'; }

# 1. The cross-built tests, on Windows' own platform plugin in the X server. Qt Test's standard
# output does not reach Linux through Wine, so each writes its results to a file. The DLLs come
# from the cross Qt and the MinGW runtime.
echo "== Cross-built tests under wine64"
WINEPATH="$(winpath "$qt_prefix/bin");$(winpath "$mingw_gcc_dir");$(winpath "$mingw_sysroot/lib")"
export WINEPATH
export QT_PLUGIN_PATH
QT_PLUGIN_PATH=$(winpath "$qt_prefix/plugins")
tests_json=$scratch/tests.json
ctest --test-dir "$build_dir" --show-only=json-v1 >"$tests_json"
python3 - "$tests_json" >"$scratch/tests.txt" <<'PY'
import json, sys
for test in json.load(open(sys.argv[1]))["tests"]:
    print(test["name"] + "\t" + test["command"][0])
PY
while IFS=$'\t' read -r name exe; do
    out=$results/$name.txt
    status=0
    (cd "$(dirname "$exe")" && timeout 300 "$wine64" "$exe" -o "$(winpath "$out"),txt" \
        >/dev/null 2>&1) || status=$?
    [ -f "$out" ] && tr -d '\r' <"$out" || echo "($name wrote no results)"
    check "$name (exit status $status)" test "$status" -eq 0
done <"$scratch/tests.txt"

# 2. End to end through a Wine COM port mapped to the virtual device's pseudo-terminal. Wine opens
# COM5 through dosdevices/com5; Qt lists it only from the registry, read when Wine starts.
echo "== End to end against vantrel-devsim on COM5"
devsim_start "$linux_build/seriallink/vantrel-devsim" "$scratch/devsim.out" "$scratch/devsim.err"
pty=$devsim_port
ln -sf "$pty" "$WINEPREFIX/dosdevices/com5"
"$wine64" reg add 'HKLM\Software\Wine\Ports' /v COM5 /t REG_SZ /d "$pty" /f >/dev/null 2>&1
"$wineserver" -k || true
"$wineserver" -w

package_dir=$scratch/portable
unzip -q "$build_dir/packages/vantrel-$version-win64.zip" -d "$package_dir"
cli=$package_dir/vantrel-$version-win64/vantrel-cli.exe
unset WINEPATH QT_PLUGIN_PATH # the portable folder must bring all it needs

cd "$scratch"
"$linux_build/cli/vantrel-cli" read --port "$pty" -o linux.cfg
check "read on COM5 runs" "$wine64" "$cli" read --port COM5 -o windows.cfg
check "read gives the Linux build's file" cmp linux.cfg windows.cfg
"$wine64" "$cli" read --port COM5 -o - >stdout.cfg 2>/dev/null || true
check "read -o - writes the same bytes to standard output (no CR)" cmp linux.cfg stdout.cfg
check "set writes the file in place of the old one" \
    "$wine64" "$cli" set windows.cfg callsign=PY2WIN ssid=7
"$wine64" "$cli" upload --port COM5 --verify windows.cfg >upload.txt 2>&1 || true
tr -d '\r' <upload.txt
check "upload --verify succeeds" grep -q "^Verified" upload.txt
"$linux_build/cli/vantrel-cli" read --port "$pty" -o after.cfg
check "the device holds what the Windows build uploaded" \
    sh -c "'$linux_build/cli/vantrel-cli' show after.cfg | grep -q 'PY2WIN'"
"$wine64" "$cli" ports >ports.txt 2>&1 || true
tr -d '\r' <ports.txt
check "ports lists COM5" grep -q "^COM5" ports.txt
# What the virtual device saw, kept for when a check above fails.
cp "$scratch/devsim.out" "$results/devsim.log"

# 3. The window, in Xvfb, with its caption; the screenshot is kept.
echo "== vantrel.exe"
caption="Digipeater APRS Vantrel v2.0 (KVELM)"
screenshot=$results/vantrel-main-window.png
"$wine64" "$package_dir/vantrel-$version-win64/vantrel.exe" --port COM5 >/dev/null 2>&1 &
for _ in $(seq 900); do
    xwininfo -root -tree 2>/dev/null | grep -qF "\"$caption\"" && break
    sleep 0.1
done
sleep 3 # its first paint
xwininfo -root -tree >"$scratch/window.txt" 2>&1 || true
import -window root "$screenshot" || true
"$wineserver" -k || true
"$wineserver" -w
check "the main window shows its caption" grep -qF "$caption" "$scratch/window.txt"
check "a screenshot was taken: $screenshot" test -s "$screenshot"

# 4. The installer, silent, and its uninstaller.
echo "== Installer"
"$wineserver" -w
program_files=$WINEPREFIX/drive_c/Program\ Files/Vantrel
start_menu=$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start\ Menu/Programs/Vantrel
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Vantrel'
"$wine64" "$build_dir/packages/vantrel-$version-setup.exe" /S
"$wineserver" -w
check "setup.exe /S installs vantrel.exe and vantrel-cli.exe" \
    test -f "$program_files/vantrel.exe" -a -f "$program_files/vantrel-cli.exe"
check "the Start menu has its entry" test -n "$(find "$start_menu" -name '*.lnk' 2>/dev/null)"
check "Add/Remove Programs lists it" "$wine64" reg query "$uninstall_key" /v UninstallString
"$wine64" 'C:\Program Files\Vantrel\vantrel-cli.exe' --version >version.txt 2>&1 || true
check "the installed vantrel-cli.exe --version says $version" \
    grep -qx "vantrel-cli $version" <(tr -d '\r' <version.txt)
"$wine64" 'C:\Program Files\Vantrel\uninstall.exe' /S
"$wineserver" -w # the uninstaller runs on from a copy of itself
check "the uninstaller removes the program folder" test ! -e "$program_files"
check "the uninstaller removes the Start menu entry" test ! -e "$start_menu"
check "the uninstaller removes its Add/Remove Programs entry" \
    bash -c "! '$wine64' reg query '$uninstall_key' >/dev/null 2>&1"

echo "== Windows stage: $((SECONDS - started)) s, $failures failed"
[ "$failures" -eq 0 ]
