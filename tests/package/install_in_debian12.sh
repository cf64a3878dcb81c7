#!/usr/bin/env bash
# Installs the Debian package into a fresh Debian 12 root, as on a new user's machine, and
# starts the program there from PATH with its run folder read-only: program.ini must land in
# the user's own folder. Needs root and Debian's archive; not part of the default test run.
#
#   bash tests/package/install_in_debian12.sh [BASE_ROOT]
#
# BASE_ROOT is a Debian 12 root to start from, copied for every run; by default
# build/debian12-base, made with debootstrap when missing and kept for the next run.
set -euo pipefail
cd "$(dirname "$0")/../.."

[ "$(id -u)" -eq 0 ] || { echo "needs root: debootstrap, chroot and mount"; exit 2; }
base=${1:-build/debian12-base}
if [ ! -x "$base/usr/bin/apt-get" ]; then
  command -v debootstrap >/dev/null || apt-get install -y -qq debootstrap
  # The archive this machine's own packages come from.
  mirror=$(sed -n 's/^URIs:[[:space:]]*\([^[:space:]]*\).*/\1/p; s/^deb[[:space:]]\+\(\[[^]]*\][[:space:]]\+\)\?\([^[:space:]]*\).*/\2/p' \
           /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources 2>/dev/null |
           grep -v security | head -n 1 || true)
  [ -n "$mirror" ] || { echo "no Debian archive in this machine's apt sources"; exit 2; }
  debootstrap --variant=minbase bookworm "$base" "$mirror"
fi

[ -f build/CMakeCache.txt ] || bash tools/build.sh
cmake --build build --target package -j"$(( $(nproc) < 8 ? $(nproc) : 8 ))"
deb=$(ls -t build/avrpilot_*.deb | head -n 1)
app_id=io.github.avrpilot.avrpilot

root=build/debian12-install
mounts=()
# A run killed before its clean-up leaves the host's /dev bound inside its root: whatever is
# still mounted below the root is unmounted before it is removed, and the removal never
# crosses into another file system.
remove_root() {
  local m
  for m in $(awk -v below="$(realpath -m "$root")/" 'index($2, below) == 1 {print $2}' /proc/mounts | sort -r); do
    umount "$m" || umount -l "$m"
  done
  rm -rf --one-file-system "$root"
}
cleanup() {
  for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do umount "${mounts[i]}" || umount -l "${mounts[i]}"; done
  remove_root
}
trap cleanup EXIT
remove_root
cp -a "$base" "$root"
mount -t proc proc "$root/proc" && mounts+=("$root/proc")
mount --bind /dev "$root/dev" && mounts+=("$root/dev")
cp /etc/resolv.conf "$root/etc/resolv.conf"
cp "$deb" "$root/tmp/"

echo "== apt-get install ./$(basename "$deb")"
chroot "$root" apt-get update -qq
chroot "$root" sh -c "cd /tmp && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq ./$(basename "$deb")"

echo "== what the package depends on is there"
chroot "$root" test -x /usr/bin/avrdude
# The run folder's link to it, relative, resolves inside the installed system.
chroot "$root" test -x /usr/lib/avrpilot/tools/avrdude
chroot "$root" sh -c 'ls /usr/lib/*/qt6/plugins/sqldrivers/libqsqlite.so'
chroot "$root" test -f /usr/share/qt6/translations/qtbase_zh_CN.qm
chroot "$root" sh -c 'fc-list | grep -q "Noto Sans Mono CJK SC"'

echo "== avrpilot from PATH, run folder read-only, as a normal user"
mount --bind "$root/usr/lib/avrpilot" "$root/usr/lib/avrpilot" && mounts+=("$root/usr/lib/avrpilot")
mount -o remount,bind,ro "$root/usr/lib/avrpilot"
chroot "$root" useradd --create-home tester
status=0
chroot "$root" runuser -u tester -- env -i HOME=/home/tester PATH=/usr/bin:/bin \
  QT_QPA_PLATFORM=offscreen timeout 15 avrpilot || status=$?
# Still running when the time was up: it started and waited for the user.
[ "$status" -eq 124 ] || { echo "avrpilot ended with $status"; exit 1; }
ini="$root/home/tester/.local/share/avrpilot/program.ini"
[ -f "$ini" ] || { echo "no program.ini in the user's folder"; exit 1; }
[ ! -e "$root/usr/lib/avrpilot/program.ini" ] || { echo "program.ini in the run folder"; exit 1; }
echo "program.ini: $(iconv -f GBK -t UTF-8 "$ini" | tr -d '\r' | tr '\n' ' ')"

echo "== desktop entry, icon, AppStream metainfo, udev rule, copyright, changelog, manual page"
for f in usr/share/icons/hicolor/scalable/apps/avrpilot.svg usr/share/icons/hicolor/48x48/apps/avrpilot.png \
         usr/lib/udev/rules.d/70-avrpilot-programmers.rules usr/share/doc/avrpilot/copyright \
         usr/share/doc/avrpilot/changelog.Debian.gz usr/share/man/man1/avrpilot.1.gz; do
  [ -f "$root/$f" ] || { echo "missing /$f"; exit 1; }
done
desktop-file-validate "$root/usr/share/applications/$app_id.desktop"
appstreamcli validate --no-net "$root/usr/share/metainfo/$app_id.metainfo.xml"
echo "== the package installs and runs in a fresh Debian 12"
