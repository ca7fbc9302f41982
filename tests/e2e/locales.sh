#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

# Makes sure the locales the end-to-end tests switch between are generated.
#   locales.sh          generate the missing ones (needs root)
#   locales.sh check    only report; exit 1 if one is missing
set -uo pipefail

wanted=(en_US.UTF-8 de_DE.UTF-8 en_GB.UTF-8 tr_TR.UTF-8 ko_KR.UTF-8 fr_FR.UTF-8)

# `locale -a` spells en_US.UTF-8 as en_US.utf8.
normalize() { local l=${1,,}; echo "${l//-/}"; }

missing_locales() {
  local have l
  have=$(locale -a 2>/dev/null | tr 'A-Z' 'a-z' | tr -d '-')
  for l in "${wanted[@]}"; do
    grep -qx "$(normalize "$l")" <<<"$have" || echo "$l"
  done
}

missing=$(missing_locales)
if [ -z "$missing" ]; then
  echo "locales: ${wanted[*]} present"
  exit 0
fi
if [ "${1:-}" = check ]; then
  echo "locales: missing" $missing
  exit 1
fi
if [ "$(id -u)" -ne 0 ]; then
  echo "locales: missing" $missing "(run tests/e2e/locales.sh as root)" >&2
  exit 1
fi

gen=/etc/locale.gen
for l in $missing; do
  esc=${l//./\\.}
  if grep -qE "^[[:space:]]*#[[:space:]]*${esc}[[:space:]]+UTF-8" "$gen"; then
    sed -i -E "s/^[[:space:]]*#[[:space:]]*(${esc}[[:space:]]+UTF-8)/\1/" "$gen"
  elif ! grep -qE "^[[:space:]]*${esc}[[:space:]]+UTF-8" "$gen"; then
    echo "$l UTF-8" >>"$gen"
  fi
done
echo "locales: generating" $missing
locale-gen >/dev/null || { echo "locales: locale-gen failed" >&2; exit 1; }

missing=$(missing_locales)
if [ -n "$missing" ]; then
  echo "locales: still missing" $missing >&2
  exit 1
fi
echo "locales: ${wanted[*]} present"
