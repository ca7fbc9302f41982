#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

# Builds the libFuzzer targets (clang, into build-fuzz/) and fuzzes the readers of outside text.
#   scripts/fuzz.sh                 lists the targets
#   scripts/fuzz.sh NAME [SECONDS]  fuzzes one target for SECONDS (default 60)
#   scripts/fuzz.sh all [SECONDS]   each target in turn, SECONDS each
# The seeds in tests/fuzz/corpus/NAME/ are read, never written; what the fuzzer learns goes to
# build-fuzz/corpus/NAME/, and a crash to build-fuzz/crashes/NAME/ (copy it into the seeds with its fix).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-fuzz"
targets=(datetime filter when repeat repeatwords shellwords ini icalendar multistatus)
if [ $# -eq 0 ]; then
  echo "usage: $0 NAME|all [SECONDS]; targets: ${targets[*]}" >&2
  exit 2
fi
name=$1
seconds=${2:-60}
if [ "$name" = all ]; then
  for t in "${targets[@]}"; do "$0" "$t" "$seconds"; done
  exit 0
fi
[[ " ${targets[*]} " == *" $name "* ]] || { echo "no target $name; targets: ${targets[*]}" >&2; exit 2; }
CXX=clang++ CC=clang cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKELVORY_FUZZ=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target "fuzz_$name" >/dev/null
mkdir -p "$build/corpus/$name" "$build/crashes/$name"
export LC_ALL=C.UTF-8
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
exec "$build/bin/fuzz_$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
  -artifact_prefix="$build/crashes/$name/" "$build/corpus/$name" "$root/tests/fuzz/corpus/$name"
