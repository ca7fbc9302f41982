#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

# Runs a fuzz target once over every file of its corpus folder; fails on the first crash.
#   tests/fuzz/run_corpus.sh build-fuzz/bin/fuzz_NAME tests/fuzz/corpus/NAME
set -eu
target=$1
corpus=$2
[ -d "$corpus" ] && [ -n "$(ls -A "$corpus")" ] || { echo "no seeds in $corpus" >&2; exit 1; }
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}:abort_on_error=0"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$(dirname "$0")/../lsan.supp:print_suppressions=0}"
export LC_ALL=C.UTF-8
exec "$target" -runs=0 "$corpus"
