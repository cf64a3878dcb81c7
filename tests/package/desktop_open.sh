#!/bin/sh
# A double-click on a device file, as the desktop does it with the package's files.
#   desktop_open.sh mime XML UPDATE_MIME_DATABASE
#       the MIME database built from XML calls *.avrp a device file
#   desktop_open.sh start DIR UPDATE_MIME_DATABASE
#       the package in DIR, unpacked, registers that type, and its program opens a device file
#       started as its desktop entry's Exec line says, and a HEX file named on the command line
set -u
type=application/x-avrpilot-device

# Builds a MIME database from one package file and checks its globs.
check_mime() {
    # sh has no local variables: these names are the function's own.
    mime_xml=$1 mime_dir=$2
    mkdir -p "$mime_dir/packages" || return 1
    cp "$mime_xml" "$mime_dir/packages/" || return 1
    "$update_mime_database" "$mime_dir" >"$mime_dir/update.log" 2>&1 ||
        { echo "update-mime-database refused $mime_xml:"; cat "$mime_dir/update.log"; return 1; }
    grep -qx "[0-9]*:$type:\*\.avrp" "$mime_dir/globs2" ||
        { echo "the MIME database does not name *.avrp $type:"; cat "$mime_dir/globs2"; return 1; }
}

# Waits up to 30 seconds for program.ini (in the run folder or the user's folder) to hold the
# line, read as UTF-8.
wait_for_setting() {
    line=$1
    i=0
    while [ $i -lt 300 ]; do
        for ini in "$run/program.ini" "$HOME/.local/share/avrpilot/program.ini"; do
            [ -f "$ini" ] && iconv -f GBK -t UTF-8 "$ini" 2>/dev/null | tr -d '\r' |
                grep -qxF "$line" && return 0
        done
        kill -0 "$pid" 2>/dev/null || { echo "avrpilot ended early:"; cat "$work/out.log"; return 1; }
        sleep 0.1
        i=$((i + 1))
    done
    echo "program.ini never held: $line"
    cat "$work/out.log"
    return 1
}

stop() {
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
}

update_mime_database=$3
case $1 in
mime)
    work=$(mktemp -d) || exit 1
    check_mime "$2" "$work"
    status=$?
    rm -rf "$work"
    exit $status
    ;;
start)
    set -- "$2"/avrpilot_*.deb
    [ $# -eq 1 ] && [ -f "$1" ] || { echo "no single package found"; exit 1; }
    deb=$1
    work=$(mktemp -d) || exit 1
    pid=
    trap 'stop; rm -rf "$work"' EXIT
    dpkg-deb -x "$deb" "$work/root" || exit 1
    run=$work/root/usr/lib/avrpilot
    desktop=$work/root/usr/share/applications/io.github.avrpilot.avrpilot.desktop
    grep -qx "MimeType=.*$type;.*" "$desktop" || { echo "the desktop entry names no $type"; exit 1; }
    check_mime "$work/root/usr/share/mime/packages/io.github.avrpilot.avrpilot.xml" "$work/mime" ||
        exit 1
    exec_line=$(sed -n 's/^Exec=//p' "$desktop")
    case $exec_line in
        *%f*) ;;
        *) echo "the desktop entry's Exec takes no file: $exec_line"; exit 1 ;;
    esac

    # A job for the bundled catalogue's ATmega8 and USBasp, so nothing is left to ask about.
    job=$work/板子.avrp
    cat >"$job" <<'EOF'
{
  "format": "avrpilot-device",
  "version": 1,
  "chip": {"kind": "ATmega", "manufacturer": "Atmel", "model": "ATmega8", "code": "m8",
           "signature": "0x1E9307", "flashSize": 8192, "eepromSize": 512},
  "programmer": {"name": "usbasp", "port": "usb", "speed": "187.5kHz", "baud": "",
                 "extraOptions": ""},
  "options": {"reload": false, "erase": true, "blankCheck": false, "programFlash": true,
              "programEeprom": false, "verifyFlash": false, "verifyEeprom": false,
              "lock": false, "checkSignature": true, "rcCalibration": false, "fuses": false,
              "serialNumber": false, "polling": false},
  "fuses": {"chipModel": "ATmega8", "low": "0xA1", "high": "0xD9", "extended": "0xFF",
            "lock": "0xFF"},
  "flash": null,
  "eeprom": null
}
EOF
    export HOME="$work/home" QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/xdg"
    mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
    # The Exec line as the desktop runs it: the program found on PATH, %f the file.
    program=${exec_line%% *}
    arguments=${exec_line#"$program"}
    case $arguments in
        " %f") ;;
        *) echo "unexpected arguments in the Exec line: $arguments"; exit 1 ;;
    esac
    env PATH="$work/root/usr/bin:$PATH" "$program" "$job" >"$work/out.log" 2>&1 &
    pid=$!
    wait_for_setting "最近文件0=$job" || exit 1
    wait_for_setting "低熔丝位=A1" || exit 1
    stop

    # An image named on the command line loads into its slot.
    hex=$work/blink.hex
    printf ':0400000001020304F2\r\n:00000001FF\r\n' >"$hex"
    "$work/root/usr/bin/avrpilot" "$hex" >"$work/out.log" 2>&1 &
    pid=$!
    wait_for_setting "FALSH文件路径0=$hex" || exit 1
    stop
    echo "opened $job as the desktop entry starts it, and $hex from the command line"
    ;;
*)
    echo "unknown step $1" >&2
    exit 2
    ;;
esac
