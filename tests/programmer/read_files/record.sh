#!/bin/bash
# Records what the real avrdude writes for the chip reads, against the simulated board, into
# one folder per case: the files avrdude wrote, its arguments and its output. The tests parse
# these files; run this again after an avrdude upgrade and look at the differences.
#   bash record.sh BUILD_DIR
set -euo pipefail
build=${1:?build folder}
sim=$build/tests/support/avrsim/avrsim
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# record NAME CHIP STATE-LINES -- AVRDUDE-ARGUMENTS (read files named as in the case folder)
record() {
    local name=$1 chip=$2 state=$3
    shift 4
    local out=$here/$name
    rm -rf "$out" "$work/board"
    mkdir -p "$out" "$work/board"
    printf 'chip %s\n%b' "$chip" "$state" >"$work/board/state-in"
    "$sim" --chip "$chip" --port-file "$work/board/port" --state-in "$work/board/state-in" \
        --timeout 60 >/dev/null &
    local simulator=$!
    while [ ! -s "$work/board/port" ]; do sleep 0.05; done
    local port
    port=$(cat "$work/board/port")
    printf '%s\n' "$@" >"$out/arguments.txt"
    local code=0
    (cd "$out" && avrdude -c stk500v1 -P "$port" -b 115200 -v "$@" >output.txt 2>&1) || code=$?
    echo "$code" >"$out/exit-code.txt"
    # The port differs from run to run; nothing else in the output does.
    sed -i "s#$port#PORT#g; /System wide configuration file/d; /User configuration file/d" \
        "$out/output.txt"
    kill "$simulator"
    wait "$simulator" 2>/dev/null || true
}

record fuses_m328p m328p 'lfuse e2\nhfuse da\nefuse fd\nlock fc\n' -- -p m328p \
    -U lfuse:r:lfuse:h -U hfuse:r:hfuse:h -U efuse:r:efuse:h -U lock:r:lock:h
record fuses_m8 m8 'lfuse 00\nhfuse 09\nlock cc\n' -- -p m8 \
    -U lfuse:r:lfuse:h -U hfuse:r:hfuse:h -U lock:r:lock:h
record efuse_of_m8 m8 '' -- -p m8 -U efuse:r:efuse:h
record signature_m328p_as_m8 m328p '' -- -p m8 -F -U signature:r:signature:h
record signature_unknown m328p 'signature 1e9999\n' -- -p m8 -F -U signature:r:signature:h
record signature_zeros m328p 'signature 000000\n' -- -p m8 -F -U signature:r:signature:h
record signature_ones m328p 'signature ffffff\n' -- -p m8 -F -U signature:r:signature:h
record reset_m328p m328p '' -- -p m328p
# The output formats, for the fake avrdude of the unit tests to write reads as avrdude does.
record formats_m8 m8 'lfuse e4\nhfuse 00\nflash 0000 0c94800012c0ff\n' -- -p m8 \
    -U lfuse:r:lfuse.h:h -U lfuse:r:lfuse.d:d -U lfuse:r:lfuse.o:o -U lfuse:r:lfuse.b:b \
    -U lfuse:r:lfuse.r:r -U lfuse:r:lfuse.i:i -U hfuse:r:hfuse.h:h -U hfuse:r:hfuse.d:d \
    -U hfuse:r:hfuse.o:o -U hfuse:r:hfuse.b:b -U signature:r:signature.d:d \
    -U signature:r:signature.o:o -U signature:r:signature.b:b -U flash:r:flash.i:i \
    -U flash:r:flash.h:h -U flash:r:flash.r:r
