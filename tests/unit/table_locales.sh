#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

# Generates the locales of the clock-text table into a private folder (for LOCPATH), several at once.
#   table_locales.sh DIR          the table's locales
#   table_locales.sh DIR all      every UTF-8 locale of /usr/share/i18n/SUPPORTED
# Writes DIR/locales.txt, one locale name a line, listing those generated. Locales already in DIR are kept.
set -uo pipefail

dir=${1:?usage: table_locales.sh DIR [all]}
mkdir -p "$dir"

# Every script, every era and digit form glibc has, and the common Latin 24- and 12-hour formats.
table=(
  th_TH lo_LA fa_IR az_IR my_MM shn_MM mnw_MM or_IN lzh_TW ar_SA ar_EG hi_IN bn_IN ja_JP ko_KR zh_CN zh_TW
  yue_HK he_IL am_ET ti_ER ru_RU el_GR ka_GE hy_AM km_KH ne_NP mr_IN ps_AF ur_PK sd_IN bo_CN dz_BT ta_IN si_LK
  pa_PK uk_UA sr_RS de_DE en_US en_GB en_IN fr_FR fr_CA pt_BR es_ES it_IT nl_NL sv_SE fi_FI nb_NO pl_PL cs_CZ
  hu_HU tr_TR vi_VN id_ID eu_ES gd_GB tpi_PG
)

if [ "${2:-}" = all ]; then
  mapfile -t names < <(awk '$2 == "UTF-8" { print $1 }' /usr/share/i18n/SUPPORTED | sort -u)
else
  names=()
  for l in "${table[@]}"; do names+=("$l.UTF-8"); done
fi

# Each locale is its own in every category but collation, which the clock's texts never use and which takes
# most of localedef's time: that comes from C.
make_one() {
  local dir=$1 name=$2 source=${2/.UTF-8/}    # de_DE.UTF-8 -> de_DE, sr_RS@latin stays
  [ -e "$dir/$name/LC_TIME" ] && return 0
  local def=$dir/.sources/$name c
  mkdir -p "$dir/.sources"
  : >"$def"
  for c in LC_CTYPE LC_NUMERIC LC_TIME LC_MONETARY LC_MESSAGES LC_PAPER LC_NAME LC_ADDRESS LC_TELEPHONE \
           LC_MEASUREMENT LC_IDENTIFICATION; do
    printf '%s\ncopy "%s"\nEND %s\n' "$c" "$source" "$c" >>"$def"
  done
  printf 'LC_COLLATE\ncopy "C"\nEND LC_COLLATE\n' >>"$def"
  # Some locales' character classes do not copy (localedef fails on them): those are made whole.
  { localedef -c -i "$def" -f UTF-8 "$dir/$name" >/dev/null; } 2>/dev/null ||
    { rm -rf "${dir:?}/$name"; localedef -c -i "$source" -f UTF-8 "$dir/$name" >/dev/null 2>&1; }
  [ -e "$dir/$name/LC_TIME" ] || { echo "table_locales: $name could not be generated" >&2; return 1; }
}
export -f make_one

printf '%s\n' "${names[@]}" | xargs -P "$(nproc)" -I{} bash -c 'make_one "$0" "$1"' "$dir" {}
: >"$dir/locales.txt"
for n in "${names[@]}"; do
  [ -e "$dir/$n/LC_TIME" ] && echo "$n" >>"$dir/locales.txt"
done
echo "table_locales: $(wc -l <"$dir/locales.txt") of ${#names[@]} locales in $dir"
[ "$(wc -l <"$dir/locales.txt")" -eq "${#names[@]}" ]
