#!/bin/bash
# Records what the real avrdude prints (standard error merged) for `-c stk500v2` against the
# simulated board, into the stk500v2_*.txt transcripts beside this script. Run it again after
# an avrdude upgrade and look at the differences.
#   bash record_stk500v2.sh BUILD_DIR
set -euo pipefail
build=${1:?build folder}
sim=$build/tests/support/avrsim/avrsim
firmware=$build/tests/e2e/firmware
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
# The images by their plain names, so the transcripts do not name this machine's folders.
cp "$firmware/blink_m328p.hex" "$firmware/blink_m328p.eep" "$work/"

# One board for a case, in a state given by state-file lines; its port in $port.
start_board() {
    local state=$1
    rm -f "$work/port" "$work/state-in"
    printf 'chip m328p\n%b' "$state" >"$work/state-in"
    "$sim" --protocol stk500v2 --chip m328p --port-file "$work/port" \
        --state-in "$work/state-in" --socket "$work/socket" --timeout 60 >/dev/null &
    simulator=$!
    while [ ! -s "$work/port" ]; do sleep 0.05; done
    port=$(cat "$work/port")
}

stop_board() {
    kill "$simulator"
    wait "$simulator" 2>/dev/null || true
}

# record NAME AVRDUDE-ARGUMENTS: one run against the board started last.
record() {
    local name=$1
    shift
    (cd "$work" && avrdude -c stk500v2 -P "$port" -p m328p -v "$@" >output.txt 2>&1) || true
    # The pseudo-terminal's name differs from run to run; a user's board is on a serial port.
    sed "s#$port#/dev/ttyUSB0#g" "$work/output.txt" >"$here/stk500v2_$name.txt"
}

echo 'chip 1' >"$work/socket"
start_board ''
# A factory-new ATmega328P runs at 1 MHz: -B 1 (460.8 kHz) is too fast, -B 5 (115.2 kHz) fits.
record isp_clock_too_fast -B 1
# 读取's signature read, which passes -F, on the same chip: avrdude goes on to a signature of 0.
record detect_isp_clock_too_fast -B 1 -F -U signature:r:signature:h
record auto_program_ok -B 5 -e -U flash:w:blink_m328p.hex:a -U eeprom:w:blink_m328p.eep:a
record calibration_read -B 5 -U calibration:r:calibration.txt:h
# Low fuse 0xE0: external clock (16 MHz here), CKDIV8 unprogrammed; the next run may go at
# -B 0.5 (1.8432 MHz).
record external_clock_fuse_write -B 5 -U lfuse:w:0xE0:m
record fast_clock_write -B 0.5 -U flash:w:blink_m328p.hex:a
# The chip taken out of the socket: the programmer answers, the chip does not.
echo 'empty' >"$work/socket"
record no_chip -B 5
stop_board
