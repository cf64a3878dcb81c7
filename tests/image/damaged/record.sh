#!/bin/bash
# Records what the real avrdude does with each damaged variant on the simulated board: its
# output, its exit code and the FLASH the chip holds afterwards (the simulator's state lines),
# one file per variant in avrdude/. Run again after an avrdude upgrade and look at the
# differences.
#   bash record.sh BUILD_DIR
set -euo pipefail
build=${1:?build folder}
sim=$build/tests/support/avrsim/avrsim
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$here/avrdude"

for image in "$here"/*.hex; do
    name=$(basename "$image" .hex)
    rm -f "$work/port" "$work/state"
    "$sim" --chip m328p --port-file "$work/port" --state-out "$work/state" --timeout 60 \
        >/dev/null &
    simulator=$!
    while [ ! -s "$work/port" ]; do sleep 0.05; done
    port=$(cat "$work/port")
    code=0
    (cd "$here" && avrdude -c stk500v1 -P "$port" -b 115200 -p m328p \
        -U "flash:w:$name.hex:i" >"$work/output" 2>&1) || code=$?
    kill "$simulator"
    wait "$simulator" 2>/dev/null || true
    {
        echo "avrdude -c stk500v1 -P PORT -b 115200 -p m328p -U flash:w:$name.hex:i"
        echo "exit code $code"
        echo "--- output"
        sed "s#$port#PORT#g" "$work/output"
        echo "--- the chip's FLASH afterwards (bytes other than 0xFF)"
        grep '^flash' "$work/state" || true
    } >"$here/avrdude/$name.txt"
done
