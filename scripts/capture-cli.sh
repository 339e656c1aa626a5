#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Records what vantrel-cli does for a fixed set of command lines: standard output, standard
# error, exit status and every file left in the working folder, one folder per case. Run it on
# the build before a change and on the build after it, then compare the two folders with
# `diff -r`: a restructuring that changes no behaviour leaves no difference. Device cases talk to
# a fresh vantrel-devsim each; its port path and the working folder are written as PORT and WORK.
# Usage: scripts/capture-cli.sh BUILD_DIR OUT_DIR
set -uo pipefail
build=$(cd "$1" && pwd)
mkdir -p "$2"
out=$(cd "$2" && pwd)
CLI=$build/cli/vantrel-cli
DEVSIM=$build/seriallink/vantrel-devsim
data=$(cd "$(dirname "$0")/../tests/data" && pwd)
source "$(dirname "$0")/devsim.sh"
export LC_ALL=C.UTF-8 CLI

# Inputs every case finds in its working folder.
fixtures() {
    cp "$data/start-values.cfg" start.cfg
    cp start.cfg other.cfg
    "$CLI" set other.cfg callsign=PY1ABC ssid=3 'beacon2.text=>Club net' beacon2.enabled=1 \
        >/dev/null 2>&1
    printf '%s' 'QUJDREVG' > short.cfg
    printf '\r\n' > empty.cfg
    printf 'not base64 at all %%%%' > garbage.cfg
    cat > settings.json <<'JSON'
{"callsign": "PY2XYZ", "ssid": "7", "preamble": "500", "path": "2", "beacon1.text": "!2300.93S/05100.19W#Digi", "beacon1.interval": "30"}
JSON
    printf '{"callsign": "PY2XYZ",' > broken.json
    printf '{"telemetry": "0"}' > telemetry0.json
    printf '{"beacon1.text": {"latin1": "caf\\u00e9"}}' > latin1.json
    printf '{"nosuchkey": "1"}' > unknownkey.json
    cat > badbeacons.json <<'JSON'
{"callsign": "PY2XYZ", "beacon1.enabled": "1", "beacon1.text": "!9900.00N/05100.19W#", "beacon2.enabled": "1", "beacon2.text": "Hello", "blacklist1": "12"}
JSON
    "$CLI" make bad.cfg --from badbeacons.json >/dev/null 2>&1
    "$CLI" make latin.cfg --from latin1.json >/dev/null 2>&1
}

# run NAME [DEVSIM_OPTIONS --] COMMAND: COMMAND is a shell line with $CLI and $PORT.
run() {
    local name=$1
    shift
    local options=()
    if [ "${1:-}" = --device ]; then
        shift
        while [ "$1" != -- ]; do options+=("$1"); shift; done
        shift
    fi
    local case_dir=$out/$name work
    work=$(mktemp -d)
    mkdir -p "$case_dir"
    (cd "$work" && fixtures)
    ls -A "$work" | sort > "$work/.before"
    local sim=
    PORT=/dev/vantrel-no-such-port
    if [ -n "${DEVICE:-}" ]; then
        devsim_start "$DEVSIM" "$work/.devsim" /dev/null "${options[@]}"
        sim=$devsim_pid
        PORT=$devsim_port
    fi
    export PORT
    (cd "$work" && bash -c "$1" > "$work/.stdout" 2> "$work/.stderr" < /dev/null)
    echo $? > "$case_dir/status"
    if [ -n "$sim" ]; then
        kill "$sim"
        wait "$sim" 2>/dev/null
    fi
    for stream in stdout stderr; do
        sed -e "s|$PORT|PORT|g" -e "s|$work|WORK|g" "$work/.$stream" > "$case_dir/$stream"
    done
    printf '%s\n' "$1" > "$case_dir/command"
    # Files the command wrote or changed, byte for byte.
    mkdir -p "$case_dir/files"
    (cd "$work" && for f in *; do
        [ -f "$f" ] && cp "$f" "$case_dir/files/$f"
    done)
    rm -rf "$work"
}

# Program-wide
DEVICE=
run help '"$CLI" --help'
run help-short '"$CLI" -h'
run help-word '"$CLI" help'
run version '"$CLI" --version'
run no-command '"$CLI"'
run unknown-command '"$CLI" frobnicate'
for c in ports show make set read upload diff check beacon doctor; do
    run "help-$c" "\"\$CLI\" $c --help"
done

# show
run show '"$CLI" show start.cfg'
run show-json '"$CLI" show --json start.cfg'
run show-other '"$CLI" show other.cfg'
run show-stdin '"$CLI" show - < start.cfg'
run show-missing '"$CLI" show missing.cfg'
run show-short '"$CLI" show short.cfg'
run show-empty '"$CLI" show empty.cfg'
run show-garbage '"$CLI" show garbage.cfg'
run show-folder '"$CLI" show .'
run show-no-file '"$CLI" show'
run show-two-files '"$CLI" show start.cfg other.cfg'
run show-latin1-json '"$CLI" show --json latin.cfg'
run show-latin1 '"$CLI" show latin.cfg'
run show-full '"$CLI" show start.cfg > /dev/full'

# make
run make '"$CLI" make out.cfg --from settings.json'
run make-stdout '"$CLI" make - --from settings.json'
run make-stdin '"$CLI" make out.cfg --from - < settings.json'
run make-broken '"$CLI" make out.cfg --from broken.json'
run make-telemetry '"$CLI" make out.cfg --from telemetry0.json'
run make-latin1 '"$CLI" make out.cfg --from latin1.json && "$CLI" show --json out.cfg'
run make-unknown-key '"$CLI" make out.cfg --from unknownkey.json'
run make-no-from '"$CLI" make out.cfg'
run make-missing-json '"$CLI" make out.cfg --from none.json'
run make-roundtrip '"$CLI" show --json other.cfg | "$CLI" make round.cfg --from - && cmp other.cfg round.cfg'
run make-over-existing '"$CLI" make start.cfg --from settings.json'

# set
run set '"$CLI" set start.cfg callsign=py1abc ssid=3'
run set-beacon '"$CLI" set start.cfg "beacon2.text=>Club net Tuesdays 20h" beacon2.enabled=1'
run set-ssid-range '"$CLI" set start.cfg ssid=16'
run set-preamble-comma '"$CLI" set start.cfg preamble=1,500'
run set-preamble-max '"$CLI" set start.cfg preamble=2500'
run set-interval-low '"$CLI" set start.cfg beacon3.interval=9'
run set-path '"$CLI" set start.cfg path=3'
run set-path-range '"$CLI" set start.cfg path=4'
run set-callsign-long '"$CLI" set start.cfg callsign=PY0XYZA'
run set-text-long "\"\$CLI\" set start.cfg beacon1.text=$(printf 'x%.0s' $(seq 81))"
run set-flag '"$CLI" set start.cfg repeat.ssid7=0 repeat.others=0'
run set-flag-two '"$CLI" set start.cfg telemetry=2'
run set-telemetry '"$CLI" set start.cfg telemetry=0'
run set-telemetry-same '"$CLI" set start.cfg telemetry=1'
run set-line-break "\"\$CLI\" set start.cfg \"\$(printf 'beacon1.text=a\\nb')\""
run set-unknown '"$CLI" set start.cfg callsign2=X'
run set-no-equals '"$CLI" set start.cfg callsign'
run set-nothing '"$CLI" set start.cfg'
run set-missing-file '"$CLI" set missing.cfg callsign=PY1ABC'
run set-blacklist '"$CLI" set start.cfg blacklist1=py2 blacklist5=PU9ZZZ'
run set-one-bad-of-two '"$CLI" set start.cfg callsign=PY1ABC ssid=99'

# beacon
run beacon-position '"$CLI" beacon position --lat -23.5 --lon -46.6 --symbol "/#" --comment Digi'
run beacon-position-defaults '"$CLI" beacon position'
run beacon-position-comma '"$CLI" beacon position --lat 48,8584 --lon 2,2945'
run beacon-position-range '"$CLI" beacon position --lat 91 --lon 0'
run beacon-position-nan '"$CLI" beacon position --lat nan --lon 0'
run beacon-position-invalid '"$CLI" beacon position --lat 12a --lon 0'
run beacon-position-symbol '"$CLI" beacon position --symbol x'
run beacon-position-exponent '"$CLI" beacon position --lat 1e1 --lon -1.5e2'
run beacon-object '"$CLI" beacon object --name MEETING --lat 48.8584 --lon 2.2945'
run beacon-object-short '"$CLI" beacon object --name ab --lat 0 --lon 0'
run beacon-object-long '"$CLI" beacon object --name ABCDEFGHIJ --lat 0 --lon 0'
run beacon-status '"$CLI" beacon status "On the air"'
run beacon-status-empty '"$CLI" beacon status ""'
run beacon-status-long "\"\$CLI\" beacon status $(printf 'y%.0s' $(seq 51))"
run beacon-bulletin '"$CLI" beacon bulletin --id BLN3 "Club net tonight"'
run beacon-bulletin-bad-id '"$CLI" beacon bulletin --id BLN99 text'
run beacon-unknown-kind '"$CLI" beacon weather'
run beacon-missing-value '"$CLI" beacon position --lat'
run beacon-unknown-option '"$CLI" beacon position --latitude 1'

# diff and check on files
run diff-equal '"$CLI" diff start.cfg start.cfg'
run diff-different '"$CLI" diff start.cfg other.cfg'
run diff-missing '"$CLI" diff start.cfg missing.cfg'
run diff-damaged '"$CLI" diff start.cfg short.cfg'
run diff-one '"$CLI" diff start.cfg'
run check-clean '"$CLI" check start.cfg'
run check-findings '"$CLI" check bad.cfg'
run check-other '"$CLI" check other.cfg'
run check-missing '"$CLI" check missing.cfg'
run check-nothing '"$CLI" check'

# ports and doctor (the machine's own state; the same machine gives the same answers)
run ports '"$CLI" ports'
run doctor-no-port '"$CLI" doctor --port /dev/vantrel-no-such-port'
run read-no-port '"$CLI" read --port /dev/vantrel-no-such-port'
run read-empty-port '"$CLI" read --port ""'
run upload-no-port '"$CLI" upload --port /dev/vantrel-no-such-port start.cfg'

# Against the virtual device
DEVICE=1
run dev-read --device -- '"$CLI" read --port "$PORT"'
run dev-read-file --device -- '"$CLI" read --port "$PORT" -o read.cfg'
run dev-read-silent --device --silent -- '"$CLI" read --port "$PORT"'
run dev-read-noise --device --noise xyz --leading-line-break -- '"$CLI" read --port "$PORT"'
run dev-read-split --device --split 10,200 -- '"$CLI" read --port "$PORT"'
run dev-read-lower --device --lower-case -- '"$CLI" read --port "$PORT"'
run dev-upload --device -- '"$CLI" upload --port "$PORT" other.cfg && "$CLI" read --port "$PORT" | head -n 3'
run dev-upload-verify --device -- '"$CLI" upload --port "$PORT" --verify other.cfg'
run dev-upload-backup --device -- '"$CLI" upload --port "$PORT" --backup before.cfg other.cfg'
run dev-upload-drop --device --drop-on-store beacon1.text -- '"$CLI" upload --port "$PORT" --verify other.cfg'
run dev-upload-silent --device --silent -- '"$CLI" upload --port "$PORT" other.cfg'
run dev-upload-backup-silent --device --silent -- '"$CLI" upload --port "$PORT" --backup before.cfg other.cfg'
run dev-upload-missing --device -- '"$CLI" upload --port "$PORT" missing.cfg'
run dev-diff --device -- '"$CLI" diff --port "$PORT" other.cfg'
run dev-check --device -- '"$CLI" check --port "$PORT"'
run dev-doctor --device -- '"$CLI" doctor --port "$PORT"'
