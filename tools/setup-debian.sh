#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running, testing and packaging avrpilot need.
# Runs apt only when something is missing; uses sudo when not run as root.
set -euo pipefail

packages=(
  cmake make g++ pkg-config
  qt6-base-dev qt6-serialport-dev libqt6sql6-sqlite libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  sqlite3 python3
  avrdude avr-libc gcc-avr binutils-avr
  python3-intelhex srecord
  fonts-noto-cjk qt6-translations-l10n qt6-l10n-tools xvfb xauth
  desktop-file-utils appstream shared-mime-info
  dpkg-dev file lintian python3-debian
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
