#!/bin/sh
# The udev rule names exactly the USB programmers of the bundled catalogue, with the ids that
# avrdude looks for. avrdude prints the ids when it finds no such device; avrdude_usb_ids.txt
# keeps those lines from avrdude 7.1, and when avrdude is installed its live lines must match.
#   check_udev_rule.sh RULES CATALOG_DB TRANSCRIPT
set -u
rules=$1 catalog=$2 transcript=$3
failed=0

# "16c0:05dc" from each form avrdude prints: vid=0x16c0 pid=0x5dc, (0x1781/0xc9f), (0x03eb:0x2104)
ids_of() {
    sed -nE 's/.*vid=0x([0-9a-fA-F]+) pid=0x([0-9a-fA-F]+).*/\1 \2/p;
             s/.*\(0x([0-9a-fA-F]+)[:\/]0x([0-9a-fA-F]+)\).*/\1 \2/p' |
    while read -r vid pid; do printf '%04x:%04x\n' "0x$vid" "0x$pid"; done
}

programmers=$(sqlite3 "$catalog" "SELECT 编程器型号 FROM 编程器型号 WHERE 端口选择 = 'usb'")
expected=""
for p in $programmers; do
    kept=$(sed -n "/^# avrdude -c $p /,/^# /p" "$transcript" | ids_of)
    if [ -z "$kept" ]; then
        echo "no ids kept for the catalogue's USB programmer $p"; failed=1; continue
    fi
    if command -v avrdude >/dev/null 2>&1; then
        live=$(timeout 20 avrdude -c "$p" -p m8 -P usb -v -v 2>&1 | ids_of | head -n 1)
        [ "$live" = "$kept" ] || { echo "$p: avrdude looks for $live, the transcript says $kept"; failed=1; }
    fi
    expected="$expected$kept
"
done

granted=$(sed -nE 's/.*idVendor\}=="([0-9a-f]{4})", ATTR\{idProduct\}=="([0-9a-f]{4})".*TAG\+="uaccess".*/\1:\2/p' "$rules" | sort)
wanted=$(printf '%s' "$expected" | sort)
if [ "$granted" != "$wanted" ]; then
    echo "the rule grants:"; echo "$granted"; echo "the catalogue's USB programmers need:"; echo "$wanted"
    failed=1
fi
if [ "$failed" -eq 0 ]; then echo "1 passed, 0 failed"; else echo "0 passed, 1 failed"; fi
exit "$failed"
