#!/usr/bin/env bash
# Smoke-tests the Windows folder under Wine, as a user on a non-Chinese Windows would meet it:
#   bash tools/windows/smoke-test.sh [ZIP]
# ZIP defaults to build-windows/avrpilot-windows-x64.zip (tools/windows/build.sh makes it). It is
# unpacked into a fresh folder and run in a fresh Wine prefix under an English locale (ANSI code
# page 1252) on a private Xvfb display, against the simulated STK500 board of tests/support/avrsim
# on a Wine COM port. Checks, each printed as PASS or FAIL:
#   1. the main window appears;
#   2. the program.ini it writes at start-up is GBK (its Chinese names read back through iconv);
#   3. a program.ini written in GBK is read: it picks stk500v1 on COM5, and 擦除 runs
#      tools\avrdude.exe -e against the board, which sees its chip erased;
#   4. 取消 ends an avrdude.exe that waits on a board gone silent;
#   5. when the installer sits beside the zip: it installs silently for the user with its
#      start-menu entries, the installed program starts, and the uninstaller removes it.
# Screenshots and logs go to $AVRPILOT_WIN_WORK/smoke (default build-windows/smoke).
# Exits 0 only when every check passed. Not part of tools/test.sh: it needs the Windows build.
set -euo pipefail

SRC=$(cd "$(dirname "$0")/../.." && pwd)
WORK=${AVRPILOT_WIN_WORK:-$SRC/build-windows}
ZIP=${1:-$WORK/avrpilot-windows-x64.zip}
ZIP=$(realpath "$ZIP")
OUT=$WORK/smoke
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

packages=(wine wine64 fonts-wine xvfb x11-utils xdotool imagemagick unzip g++ locales procps)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
[ -e "$ZIP" ] || { echo "no $ZIP: run tools/windows/build.sh first" >&2; exit 2; }

rm -rf "$OUT"
mkdir -p "$OUT"
failures=0
check() { # check NAME COMMAND...: runs the command and reports PASS or FAIL
  local name=$1
  shift
  if "$@"; then echo "PASS: $name"; else echo "FAIL: $name"; failures=$((failures + 1)); fi
}

# The simulated board, built for this machine from the project's own sources.
g++ -std=c++20 -O1 -o "$OUT/avrsim" \
    "$SRC"/tests/support/avrsim/{avrsim_main,chip,clock,target,socket,stk500,stk500v2}.cpp

unzip -q "$ZIP" -d "$OUT"
APP=$OUT/avrpilot-windows-x64
INI=$APP/program.ini

# English locale, so the ANSI code page is 1252 and only an explicit GBK conversion gets
# program.ini right.
locale -a | grep -qx 'en_US.utf8' || $sudo localedef -i en_US -f UTF-8 en_US.UTF-8
export LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8
export WINEPREFIX=$OUT/wineprefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# Wine sees none of this machine's fonts, as Windows would not: only its own and the folder's.
printf '<?xml version="1.0"?>\n<fontconfig></fontconfig>\n' >"$OUT/no-fonts.conf"
export FONTCONFIG_FILE=$OUT/no-fonts.conf
WINE=/usr/lib/wine/wine64
display=99
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
export DISPLAY=:$display
Xvfb "$DISPLAY" -screen 0 1280x900x24 -nolisten tcp >"$OUT/xvfb.log" 2>&1 &
xvfb=$!
pids=()
cleanup() {
  local p
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  WINEPREFIX=$WINEPREFIX wineserver -k 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
"$WINE" wineboot --init >"$OUT/wineboot.log" 2>&1
codepage=$("$WINE" reg query 'HKLM\System\CurrentControlSet\Control\Nls\CodePage' /v ACP 2>/dev/null |
  awk '$1 == "ACP" {print $3}' | tr -d '\r')
check "the Wine prefix is a non-Chinese Windows (ANSI code page ${codepage:-unknown})" \
  test -n "$codepage" -a "$codepage" != 936

main_window() { xdotool search --onlyvisible --name 'V1.0' 2>/dev/null | head -1; }
wait_for() { # wait_for SECONDS COMMAND...: polls the command every 0.2 s
  local tries=$(($1 * 5))
  shift
  for _ in $(seq "$tries"); do "$@" && return 0; sleep 0.2; done
  return 1
}
has_main_window() { [ -n "$(main_window)" ]; }
avrdude_running() { pgrep -f 'tools.avrdude\.exe' >/dev/null; }
avrdude_gone() { ! avrdude_running; }
start_program() {
  (cd "$APP" && exec "$WINE" "$APP/avrpilot.exe") >>"$OUT/avrpilot.log" 2>&1 &
  app=$!
  pids+=("$app")
  wait_for 60 has_main_window
}
stop_program() {
  kill "$app" 2>/dev/null || true
  wait "$app" 2>/dev/null || true
  WINEPREFIX=$WINEPREFIX wineserver -w 2>/dev/null || true
}
# Clicks at x,y of a window's client area, which is the X window on a bare X server.
click() { xdotool mousemove --window "$1" "$2" "$3" click 1; }
# The main window's controls sit below its menu bar (21 pixels with Wine's fonts).
MENU_BAR=21
ERASE_X=70
ERASE_Y=$((590 + MENU_BAR))
# The board's chip starts with a program in FLASH and lock bits set, so that its state after a
# session tells whether it was erased.
printf 'chip m8\nlock 3c\nflash 0000 0c9413000c94\n' >"$OUT/sim.before"
start_board() { # start_board EXTRA-OPTIONS...: the simulated ATmega8 on a pty, as COM5
  rm -f "$OUT/sim.port" "$OUT/sim.state"
  "$OUT/avrsim" --chip m8 --port-file "$OUT/sim.port" --state-in "$OUT/sim.before" \
    --state-out "$OUT/sim.state" --timeout 120 "$@" \
    >>"$OUT/avrsim.log" 2>&1 &
  sim=$!
  pids+=("$sim")
  wait_for 10 test -s "$OUT/sim.port"
  ln -sfn "$(cat "$OUT/sim.port")" "$WINEPREFIX/dosdevices/com5"
}

# 1 and 2: first start, no program.ini yet.
check "the main window appears" start_program
sleep 2
import -window root "$OUT/smoke-main.png"
check "program.ini is written at start-up" test -s "$INI"
check "program.ini reads back as GBK: [编程器接口] and 端口类型=usb" \
  bash -c 'iconv -f GBK -t UTF-8 "$1" | tr -d "\r" | grep -qx "\[编程器接口\]" &&
           iconv -f GBK -t UTF-8 "$1" | tr -d "\r" | grep -qx "端口类型=usb"' _ "$INI"
check "program.ini holds the GBK bytes of 编程器接口, not question marks" \
  bash -c 'grep -q "$(printf "编程器接口" | iconv -t GBK)" "$1" && ! grep -q "?" "$1"' _ "$INI"
cp "$INI" "$OUT/program-first-start.ini"
# 器件ID编辑框 shows the chip's signature; drawn in the program font from the folder's fonts/,
# it looks otherwise than without that folder.
id_box() { import -window "$1" -crop 120x16+355+118 +repage "$2"; }
dark_pixels() { convert "$1" -colorspace gray -threshold 50% -negate -format '%[fx:round(mean*w*h)]' info:; }
win=$(main_window)
id_box "$win" "$OUT/id-box.png"
check "器件ID编辑框 shows the chip's signature" test "$(dark_pixels "$OUT/id-box.png")" -gt 20
stop_program
mv "$APP/fonts" "$APP/fonts.off"
start_program >/dev/null || true
sleep 2
id_box "$(main_window)" "$OUT/id-box-without-fonts.png"
stop_program
mv "$APP/fonts.off" "$APP/fonts"
differ() { # differ A B: the two pictures differ in at least one pixel
  local n
  n=$(compare -metric AE "$1" "$2" null: 2>&1 || true)
  [[ $n =~ ^[0-9]+$ ]] && [ "$n" -gt 0 ]
}
check "the text is drawn in the font the folder brings" \
  differ "$OUT/id-box.png" "$OUT/id-box-without-fonts.png"

# 3: program.ini in GBK chooses stk500v1 (the fifth programmer) on COM5 (the fifth serial port);
# only a program that reads it as GBK finds the section and runs against the board.
printf '[编程器接口]\r\n编程器=4\r\n端口=4\r\n速度=3\r\n' | iconv -f UTF-8 -t GBK >"$INI"
start_board
check "the main window appears again" start_program
win=$(main_window)
click "$win" "$ERASE_X" "$ERASE_Y"
erased() { [ -s "$OUT/sim.state" ] && ! grep -q '^flash' "$OUT/sim.state" && ! grep -qx 'lock 3c' "$OUT/sim.state"; }
check "擦除 runs avrdude.exe against the simulated board on COM5, which erased its chip" \
  wait_for 30 erased
sleep 2
import -window root "$OUT/smoke-erase.png"
stop_program
kill "$sim" 2>/dev/null || true

# 4: the board goes silent after the first bytes, so avrdude.exe keeps waiting for an answer.
start_board --stop-after-bytes 2
start_program >/dev/null
win=$(main_window)
click "$win" "$ERASE_X" "$ERASE_Y"
check "擦除 starts avrdude.exe against the board gone silent" wait_for 20 avrdude_running
sleep 2
import -window root "$OUT/smoke-cancel-before.png"
ended=no
if avrdude_running; then
  # The output window is the program's other visible window.
  out_win=$(xdotool search --onlyvisible --class 'avrpilot.exe' 2>/dev/null | grep -vx "$win" | tail -1 || true)
  t0=$(date +%s%N)
  [ -z "$out_win" ] || click "$out_win" 644 452
  if wait_for 10 avrdude_gone; then
    ended=yes
    echo "avrdude.exe ended $((($(date +%s%N) - t0) / 1000000)) ms after 取消"
  fi
fi
check "取消 ends avrdude.exe while it waits on the silent board" test "$ended" = yes
import -window root "$OUT/smoke-cancel-after.png"
stop_program

# 5: the installer, when build.sh --installer made one.
SETUP=${ZIP%.zip}-setup.exe
if [ -e "$SETUP" ]; then
  check "the installer installs silently" "$WINE" "$SETUP" /S
  installed=$(find "$WINEPREFIX/drive_c/users" -maxdepth 5 -type d -path '*/AppData/Local/Programs/avrpilot' | head -1)
  menu=$(find "$WINEPREFIX/drive_c/users" -type d -path '*/Start Menu/Programs/avrpilot' | head -1)
  check "the program, its catalogue and avrdude.exe are installed in the user's programs folder" \
    test -n "$installed" -a -f "$installed/avrpilot.exe" -a -f "$installed/data/catalog.db" \
    -a -f "$installed/tools/avrdude.exe"
  check "the start menu has avrpilot and its uninstaller" \
    test -n "$menu" -a -f "$menu/avrpilot.lnk" -a -f "$menu/Uninstall avrpilot.lnk"
  APP=$installed
  INI=$APP/program.ini
  check "the installed program starts" start_program
  sleep 2
  check "the installed program writes its program.ini beside it" test -s "$INI"
  stop_program
  "$WINE" "$installed/uninstall.exe" /S
  uninstalled() { [ ! -e "$installed/avrpilot.exe" ] && [ ! -e "$menu" ]; }
  check "the uninstaller removes the program and its start-menu entries" wait_for 20 uninstalled
  check "the uninstaller keeps the user's program.ini" test -f "$INI"
fi

echo "screenshots and logs: $OUT"
[ "$failures" -eq 0 ] && echo "smoke test passed" || echo "smoke test: $failures check(s) failed"
[ "$failures" -eq 0 ]
