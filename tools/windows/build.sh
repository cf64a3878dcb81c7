#!/usr/bin/env bash
# Cross-builds avrpilot for 64-bit Windows on Debian 12 and lays out the folder users unpack:
#   bash tools/windows/build.sh [--deps-only] [--installer]
# Environment: AVRPILOT_WIN_CACHE  where Qt for MinGW, libusb and avrdude.exe are built once and reused
#                                  (default ~/.cache/avrpilot-windows; keep it outside the repository)
#              AVRPILOT_WIN_WORK   the work folder for avrpilot itself (default build-windows/ here)
#              JOBS                parallel jobs (default 8); NICE  niceness of the long builds (default 10)
# Result: $AVRPILOT_WIN_WORK/avrpilot-windows-x64/ and avrpilot-windows-x64.zip (and with --installer
# avrpilot-windows-x64-setup.exe). Everything comes from Debian: the MinGW-w64 toolchain and the sources
# of qt6-base, sqlite3, libusb-1.0 and avrdude.
set -euo pipefail

SRC=$(cd "$(dirname "$0")/../.." && pwd)
CACHE=${AVRPILOT_WIN_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/avrpilot-windows}
WORK=${AVRPILOT_WIN_WORK:-$SRC/build-windows}
JOBS=${JOBS:-8}
NICE=${NICE:-10}
deps_only=no
installer=no
for arg in "$@"; do
  case $arg in
    --deps-only) deps_only=yes ;;
    --installer) installer=yes ;;
    *) echo "usage: $0 [--deps-only] [--installer]" >&2; exit 2 ;;
  esac
done

QT=$CACHE/qt6-mingw
DEPS=$CACHE/mingw-deps
AVRDUDE=$CACHE/avrdude-build/src
TOOLCHAIN=$CACHE/mingw-w64.cmake
DIST_NAME=avrpilot-windows-x64
mkdir -p "$CACHE/src" "$WORK"
t0=$(date +%s)
stamp() { echo "== $(($(date +%s) - t0))s: $*"; }
niced() { nice -n "$NICE" "$@"; }
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

# Source packages come from the archive the binary ones come from: each deb entry of the machine's own
# apt sources is copied as a deb-src entry, unless the machine already has deb-src entries.
# Succeeds only when it added entries.
add_deb_src_entries() {
  if grep -rqsE '^[[:space:]]*deb-src[[:space:]]|^Types:.*deb-src' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    return 1
  fi
  local f out=/etc/apt/sources.list.d/avrpilot-deb-src
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -e "$f" ] || continue
    sed -e 's/^Types:.*/Types: deb-src/' "$f" | $sudo tee -a "$out.sources" >/dev/null
    echo | $sudo tee -a "$out.sources" >/dev/null
  done
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -e "$f" ] || continue
    sed -n -e 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$f" | $sudo tee -a "$out.list" >/dev/null
  done
}

install_packages() {
  local packages=(
    g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 mingw-w64-tools
    cmake ninja-build qt6-base-dev qt6-base-dev-tools dpkg-dev xz-utils
    sqlite3 tcl flex bison gcc libc6-dev python3 zip qt6-translations-l10n qt6-l10n-tools fonts-noto-cjk
  )
  [ "$installer" = no ] || packages+=(nsis)
  local missing=() p need_update=no
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] || need_update=yes
  if add_deb_src_entries || ! apt-cache showsrc qt6-base 2>/dev/null | grep -q '^Package:'; then
    need_update=yes
  fi
  [ "$need_update" = yes ] || return 0
  $sudo apt-get update -qq
  [ ${#missing[@]} -gt 0 ] || return 0
  echo "Installing: ${missing[*]}"
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

write_toolchain() {
  cat >"$TOOLCHAIN" <<EOF
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)
set(CMAKE_C_COMPILER   x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER  x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 $QT $DEPS)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
EOF
}

# Qt for MinGW: Core, Gui, Widgets and Sql with its own SQLite, the windows platform plugin and style.
# Qt Test is left out on purpose: the Windows build has its tests off and must configure without it.
build_qt() {
  [ -e "$QT/.complete" ] && return
  stamp "qt6-base and sqlite3 sources"
  rm -rf "$QT" "$CACHE/qt-build" "$CACHE/sqlite-amalg" "$CACHE"/src/qt6-base* "$CACHE"/src/sqlite3*
  (cd "$CACHE/src" && apt-get source -qq qt6-base sqlite3 >"$CACHE/qt-source.log" 2>&1)
  local qtsrc
  qtsrc=$(ls -d "$CACHE"/src/qt6-base-6.*/)
  # Debian's +dfsg tarball drops src/3rdparty/sqlite: make the amalgamation from Debian's sqlite3.
  mkdir -p "$CACHE/sqlite-amalg"
  (cd "$CACHE/sqlite-amalg" && "$(ls -d "$CACHE"/src/sqlite3-3*/)"configure --disable-tcl >/dev/null && make -s sqlite3.c >/dev/null)
  mkdir -p "$qtsrc/src/3rdparty/sqlite"
  cp "$CACHE"/sqlite-amalg/sqlite3.[ch] "$qtsrc/src/3rdparty/sqlite/"
  stamp "configure Qt"
  # Tablet events off: the dfsg tarball also drops src/3rdparty/wintab, which they need.
  niced cmake -S "$qtsrc" -B "$CACHE/qt-build" -G Ninja -Wno-dev \
    -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_INSTALL_PREFIX="$QT" -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_SHARED_LIBS=ON -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
    -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_xml=OFF -DFEATURE_concurrent=OFF \
    -DFEATURE_printsupport=OFF -DINPUT_opengl=no -DFEATURE_vulkan=OFF -DFEATURE_testlib=OFF \
    -DFEATURE_sql=ON -DFEATURE_sql_sqlite=ON -DFEATURE_system_sqlite=OFF \
    -DFEATURE_sql_odbc=OFF -DFEATURE_sql_psql=OFF -DFEATURE_sql_mysql=OFF -DFEATURE_sql_ibase=OFF \
    -DFEATURE_tabletevent=OFF \
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF \
    -DFEATURE_system_freetype=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF \
    -DFEATURE_system_doubleconversion=OFF >"$CACHE/qt-configure.log"
  stamp "build Qt (log: $CACHE/qt-build.log)"
  niced cmake --build "$CACHE/qt-build" --parallel "$JOBS" >"$CACHE/qt-build.log"
  cmake --install "$CACHE/qt-build" >/dev/null
  basename "$qtsrc" >"$QT/.complete"
  rm -rf "$CACHE/qt-build" "$qtsrc"   # the installed prefix is the cache; the build tree is 1 GB more
}

# avrdude 7.1 with libusb-1.0 (for USBasp), both static, from Debian's sources.
build_avrdude() {
  [ -e "$AVRDUDE/avrdude.exe" ] && [ -e "$AVRDUDE/avrdude.conf" ] && return
  stamp "libusb-1.0 and avrdude.exe"
  rm -rf "$DEPS" "$CACHE/libusb-build" "$CACHE/avrdude-build" "$CACHE"/src/libusb-1.0* "$CACHE"/src/avrdude*
  (cd "$CACHE/src" && apt-get source -qq libusb-1.0 >"$CACHE/libusb-source.log" 2>&1)
  mkdir -p "$CACHE/libusb-build"
  (cd "$CACHE/libusb-build" && "$(ls -d "$CACHE"/src/libusb-1.0-1.0.*/)"configure -q \
    --host=x86_64-w64-mingw32 --prefix="$DEPS" --enable-static --disable-shared &&
    niced make -s -j"$JOBS" && make -s install) >"$CACHE/libusb-build.log" 2>&1
  # The orig tarball is all that is needed; the Debian part of the source package may be missing.
  (cd "$CACHE/src" && { apt-get source -qq avrdude >"$CACHE/avrdude-source.log" 2>&1 || true; } &&
    tar xf avrdude_7.1*.orig.tar.*)
  cmake -S "$(ls -d "$CACHE"/src/avrdudes-avrdude-*/)" -B "$CACHE/avrdude-build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_C_FLAGS=-I"$DEPS/include" >"$CACHE/avrdude-configure.log"
  niced cmake --build "$CACHE/avrdude-build" --parallel "$JOBS" >"$CACHE/avrdude-build.log"
}

stamp packages
install_packages
write_toolchain
build_qt
build_avrdude
[ "$deps_only" = no ] || { stamp done; exit 0; }

stamp "avrpilot.exe"
rm -rf "$WORK/build"
"$QT/bin/qt-cmake" -S "$SRC" -B "$WORK/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DBUILD_TESTING=OFF -DAVRPILOT_BENCH=OFF -DAVRPILOT_WINDOWS_AVRDUDE_DIR="$AVRDUDE" \
  >"$WORK/configure.log"
niced cmake --build "$WORK/build" --parallel "$JOBS" >"$WORK/build.log"
RUN_DIR=$WORK/build/run

# What the build promises on Windows: a GUI program (no console window) and a real avrdude.exe
# with its configuration beside it, not a link to the build machine's avrdude.
subsystem=$(x86_64-w64-mingw32-objdump -p "$RUN_DIR/avrpilot.exe" | awk '/^Subsystem/ {print $3, $4}')
[ "$subsystem" = "(Windows GUI)" ] || { echo "avrpilot.exe is no Windows GUI program: $subsystem" >&2; exit 1; }
for f in tools/avrdude.exe tools/avrdude.conf data/catalog.db; do
  [ -f "$RUN_DIR/$f" ] && [ ! -L "$RUN_DIR/$f" ] || { echo "run folder lacks $f" >&2; exit 1; }
done

stamp "lay out $DIST_NAME"
DIST=$WORK/$DIST_NAME
rm -rf "$DIST" "$DIST.zip"
mkdir -p "$DIST/platforms" "$DIST/sqldrivers" "$DIST/styles" "$DIST/translations" "$DIST/fonts" \
  "$DIST/data" "$DIST/tools"
cp "$RUN_DIR/avrpilot.exe" "$DIST/"
cp "$RUN_DIR/data/catalog.db" "$DIST/data/"
cp "$RUN_DIR/tools/avrdude.exe" "$RUN_DIR/tools/avrdude.conf" "$DIST/tools/"
cp "$QT/plugins/platforms/qwindows.dll" "$DIST/platforms/"
cp "$QT/plugins/sqldrivers/qsqlite.dll" "$DIST/sqldrivers/"
cp "$QT/plugins/styles/qwindowsvistastyle.dll" "$DIST/styles/"
# Qt's own texts in Chinese (message box buttons, file dialogs); the translations folder beside
# Qt6Core.dll is where Qt looks for them. The .qm files are the same on every platform.
cp /usr/share/qt6/translations/qtbase_zh_CN.qm "$DIST/translations/"
# The program font (Noto Sans Mono CJK SC, in this collection), which Windows does not have; the
# program loads what fonts/ holds. SIL Open Font License, shipped beside the font.
cp /usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc "$DIST/fonts/"
cp /usr/share/doc/fonts-noto-cjk/copyright "$DIST/fonts/NotoSansCJK-LICENSE.txt"
# Every DLL that anything in the folder imports and Windows itself does not provide: Qt's, and
# the MinGW runtime (libstdc++, libgcc, winpthread). Repeated until nothing new turns up.
search=("$QT/bin" /usr/lib/gcc/x86_64-w64-mingw32/*-posix /usr/x86_64-w64-mingw32/lib)
changed=1
while [ $changed = 1 ]; do
  changed=0
  while IFS= read -r -d '' pe; do
    for dll in $(x86_64-w64-mingw32-objdump -p "$pe" | awk '/DLL Name:/ {print $3}'); do
      [ -e "$DIST/$dll" ] && continue
      for d in "${search[@]}"; do
        if [ -e "$d/$dll" ]; then cp "$d/$dll" "$DIST/"; changed=1; break; fi
      done
    done
  done < <(find "$DIST" \( -iname '*.exe' -o -iname '*.dll' \) -print0)
done
find "$DIST" \( -iname '*.exe' -o -iname '*.dll' \) -exec x86_64-w64-mingw32-strip --strip-unneeded {} +
# The program's own licence, and those of what the folder ships built from others' sources (all
# of them Debian source packages, named with their versions in licenses/SOURCES.txt).
mkdir -p "$DIST/licenses"
cp "$SRC/LICENSE" "$DIST/licenses/avrpilot-LICENSE.txt"
cp "$(ls -d "$CACHE"/src/avrdudes-avrdude-*/)COPYING" "$DIST/licenses/avrdude-COPYING.txt"
cp "$(ls -d "$CACHE"/src/libusb-1.0-1.0.*/)COPYING" "$DIST/licenses/libusb-COPYING.txt"
cp /usr/share/doc/libqt6core6/copyright "$DIST/licenses/Qt-copyright.txt"
cp /usr/share/doc/gcc-mingw-w64-x86-64-posix-runtime/copyright "$DIST/licenses/gcc-runtime-copyright.txt"
cp /usr/share/doc/mingw-w64-common/copyright "$DIST/licenses/mingw-w64-copyright.txt"
for l in GPL-2 GPL-3 LGPL-2.1 LGPL-3; do cp "/usr/share/common-licenses/$l" "$DIST/licenses/$l.txt"; done
(cd "$CACHE/src" && ls ./*.dsc | sed 's|^\./||; s|\.dsc$||') >"$DIST/licenses/SOURCES.txt"
(cd "$WORK" && zip -qr -X "$DIST_NAME.zip" "$DIST_NAME")
echo "$DIST: $(du -sh "$DIST" | cut -f1), $DIST.zip: $(du -h "$DIST.zip" | cut -f1)"

if [ "$installer" = yes ]; then
  stamp "installer"
  makensis -V2 -DSOURCE_DIR="$DIST" -DOUT_FILE="$WORK/$DIST_NAME-setup.exe" \
    "$SRC/tools/windows/installer.nsi"
  echo "$WORK/$DIST_NAME-setup.exe: $(du -h "$WORK/$DIST_NAME-setup.exe" | cut -f1)"
fi
stamp done
