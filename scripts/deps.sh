#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

# Installs the Debian 12 packages Kelvory needs; skips what is present.
#   scripts/deps.sh run    build and runtime packages
#   scripts/deps.sh package  build packages and the Debian packaging tools (dpkg-buildpackage -us -uc -b)
#   scripts/deps.sh test   build, runtime, packaging and test-stack packages
set -euo pipefail

build=(cmake g++ make pkg-config qt6-base-dev libsqlite3-dev libfontconfig-dev libgl-dev libxcb1-dev libsndfile1-dev
       libpulse-dev libical-dev libsecret-1-dev librsvg2-bin qt6-l10n-tools python3)
package=(debhelper dpkg-dev)
runtime=(qt6-qpa-plugins libsndfile1 libpulse0 libical3 libsecret-1-0 xdg-utils xdg-user-dirs qt6-translations-l10n)
test=(clang-format git googletest libgtest-dev libgmock-dev libbenchmark-dev xvfb openbox trayer pulseaudio
      pulseaudio-utils sox python3 python3-dbusmock dbus faketime xdotool wmctrl x11-utils
      x11-apps imagemagick sqlite3 locales procps lame libsox-fmt-all python3-icalendar python3-dateutil lintian
      desktop-file-utils appstream man-db file libglib2.0-bin python3-pyatspi at-spi2-core dunst weston
      xwayland tzdata radicale xandikos openssl gnome-keyring libsecret-tools
      qt6ct clang libclang-rt-14-dev fonts-wqy-microhei)

case "${1:-run}" in
  run) want=("${build[@]}" "${runtime[@]}") ;;
  package) want=("${build[@]}" "${package[@]}") ;;
  test) want=("${build[@]}" "${runtime[@]}" "${package[@]}" "${test[@]}") ;;
  *) echo "usage: $0 run|package|test" >&2; exit 2 ;;
esac

missing=()
for p in "${want[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
