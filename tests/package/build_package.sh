#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

# Builds the Debian package from a copy of the source tree the way a user does (dpkg-buildpackage -us -uc -b),
# checks it with lintian, desktop-file-validate and appstreamcli, and unpacks it into OUT/root for the test
# that starts the packaged program.
#   build_package.sh SOURCE OUT VERSION APP_ID
set -euo pipefail
src=$(realpath "$1") out=$(realpath -m "$2") version=$3 id=$4
fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$out"
mkdir -p "$out/src"
# A copy of what git tracks (and new files not yet added), so the build leaves the work tree clean and writes
# its .deb into OUT, not next to the work tree.
(cd "$src" && git ls-files -z --cached --others --exclude-standard |
  while IFS= read -r -d '' f; do [ -e "$f" ] && printf '%s\0' "$f"; done |
  tar --null -T - -cf -) | tar -xf - -C "$out/src"

started=$(date +%s)
(cd "$out/src" && DEB_BUILD_OPTIONS="nocheck parallel=${KELVORY_PACKAGE_JOBS:-$(nproc)}" \
  dpkg-buildpackage -us -uc -b >"$out/build.log" 2>&1) || { tail -40 "$out/build.log" >&2; fail "dpkg-buildpackage"; }
echo "dpkg-buildpackage took $(($(date +%s) - started)) s"

deb=$(ls "$out"/kelvory_*.deb)
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] ||
  fail "the package's version $(dpkg-deb -f "$deb" Version) is not the project's $version (debian/changelog)"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
# Computed by dpkg-shlibdeps from the linked libraries.
for lib in libqt6widgets6 libqt6network6 libsqlite3-0 libc6 libsecret-1-0; do
  [[ $depends == *"$lib "* || $depends == *"$lib," ]] || fail "Depends lacks $lib"
done

started=$(date +%s)
# What lintian says beyond the explained overrides in debian/ is fixed, not lived with.
lintian --pedantic --fail-on error,warning --display-info --tag-display-limit 0 "$deb" | tee "$out/lintian.log" ||
  fail "lintian reports errors or warnings"
echo "lintian took $(($(date +%s) - started)) s"

root="$out/root"
dpkg-deb -x "$deb" "$root"
share="$root/usr/share"
# The network module in the package's private folder, where the programs look for it; they link neither QtNetwork
# nor libical themselves (both are loaded at first use).
modules=("$root"/usr/lib/*/kelvory/kelvory-net.so)
[ -f "${modules[0]}" ] || fail "no kelvory-net.so in /usr/lib/<triplet>/kelvory"
for program in kelvory kelvory-ctl kelvory-init; do
  ! readelf -d "$root/usr/bin/$program" | grep -qE 'NEEDED.*(libQt6Network|libical)' ||
    fail "$program links QtNetwork or libical"
done
desktop-file-validate "$share/applications/$id.desktop" || fail "desktop-file-validate (menu entry)"
desktop-file-validate "$share/kelvory/autostart/$id.desktop" || fail "desktop-file-validate (autostart entry)"
grep -qx 'Exec=kelvory --default-folder' "$share/applications/$id.desktop" || fail "menu entry's Exec"
grep -qx 'X-GNOME-Autostart-enabled=true' "$share/kelvory/autostart/$id.desktop" || fail "autostart flag"
grep -qx 'Actions=add-event;' "$share/applications/$id.desktop" || fail "menu entry's Add event action"
# The autostart entry is the menu entry without its action (an autostart entry is never shown in a menu) and
# with the autostart flag.
diff <(grep -v '^X-GNOME-Autostart-enabled=' "$share/kelvory/autostart/$id.desktop") \
  <(sed -e '/^Actions=/d' -e '/^$/,$d' "$share/applications/$id.desktop") >/dev/null ||
  fail "the autostart entry differs from the menu entry"
appstreamcli validate --pedantic --no-net "$share/metainfo/$id.metainfo.xml" || fail "appstreamcli validate"
grep -q "<release version=\"$version\"" "$share/metainfo/$id.metainfo.xml" || fail "metainfo has no release $version"

for size in 16 22 24 32 48 64 128 256; do
  png="$share/icons/hicolor/${size}x${size}/apps/$id.png"
  file -b "$png" | grep -q "PNG image data, $size x $size," || fail "$png is not a $size x $size PNG"
done
for svg in scalable/apps/$id.svg symbolic/apps/$id-symbolic.svg; do
  [ -s "$share/icons/hicolor/$svg" ] || fail "no $svg"
done
for qm in "$src"/translations/kelvory_*.ts; do
  qm=$(basename "$qm" .ts).qm
  [ -s "$share/kelvory/translations/$qm" ] || fail "no translations/$qm"
done
[[ $(dpkg-deb -f "$deb" Recommends) == *qt6-translations-l10n* ]] || fail "Recommends lacks qt6-translations-l10n"
for page in kelvory kelvory-init kelvory-ctl; do
  man=$share/man/man1/$page.1.gz
  LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$man" 2>"$out/man.err" | grep -q "^NAME" || fail "man -l $man"
  [ ! -s "$out/man.err" ] || { cat "$out/man.err" >&2; fail "man -l $man warns"; }
  "$root/usr/bin/$page" --version | grep -qx "$page $version" || fail "$page --version"
done
# The sync's password helper, where the programs look for it beside their own folder.
helper="$root/usr/libexec/kelvory/kelvory-secret"
[ -x "$helper" ] || fail "no $helper"
status=0
"$helper" </dev/null 2>/dev/null || status=$?
[ "$status" = 3 ] || fail "$helper without input exits $status, not 3"
# kelvory-ctl finds it from its own folder: a lookup without a session bus fails with the Secret Service's error,
# not with a missing helper.
home="$out/home"
mkdir -p "$home/.config/kelvory"
printf '[Sync]\nUrl=http://127.0.0.1:9/cal/\nUser=alice\n' >"$home/.config/kelvory/kelvory.conf"
"$root/usr/bin/kelvory-init" "$home/folder" >/dev/null
said=$(HOME="$home" XDG_CONFIG_HOME="$home/.config" NETRC="$home/none" LANGUAGE=en \
  DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent "$root/usr/bin/kelvory-ctl" -C "$home/folder" sync 2>&1) &&
  fail "kelvory-ctl sync without a password succeeded"
[[ $said == *"the Secret Service: "* && $said != *kelvory-secret* ]] || fail "kelvory-ctl sync's lookup: $said"
echo "package ok: $deb"
