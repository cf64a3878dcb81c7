#!/bin/bash
# Records what the real avrdude prints (standard error merged) for verifies that fail in the
# EEPROM, alone and after a FLASH verify that passes, against the simulated stk500v1 board,
# into eeprom_verify_mismatch.txt and verify_all_eeprom_mismatch.txt beside this script.
#   bash record_verify_memories.sh BUILD_DIR
set -euo pipefail
build=${1:?build folder}
sim=$build/tests/support/avrsim/avrsim
firmware=$build/tests/e2e/firmware
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
cp "$firmware/blink_m8.hex" "$firmware/blink_m8.eep" "$work/"
# The EEPROM image with its byte 0x10 ('e') made 'E'.
/usr/bin/python3 - "$work/blink_m8.eep" "$work/changed_m8.eep" <<'PY'
import sys
from intelhex import IntelHex
image = IntelHex(sys.argv[1])
image[0x10] = ord('E')
image.write_hex_file(sys.argv[2])
PY

"$sim" --protocol stk500v1 --chip m8 --port-file "$work/port" --timeout 60 >/dev/null &
while [ ! -s "$work/port" ]; do sleep 0.05; done
port=$(cat "$work/port")

run() {
    (cd "$work" && avrdude -c stk500v1 -P "$port" -b 115200 -p m8 -v "$@" >output.txt 2>&1) || true
}
# record NAME AVRDUDE-ARGUMENTS
record() {
    local name=$1
    shift
    run "$@"
    sed "s#$port#/dev/ttyUSB0#g" "$work/output.txt" >"$here/$name.txt"
}

run -e -U flash:w:blink_m8.hex:a -U eeprom:w:blink_m8.eep:a
record eeprom_verify_mismatch -U eeprom:v:changed_m8.eep:a
record verify_all_eeprom_mismatch -U flash:v:blink_m8.hex:a -U eeprom:v:changed_m8.eep:a
