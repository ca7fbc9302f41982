#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

# Installs the build and test packages on Debian 12, builds everything, starts two desktop test stacks
# (each: Xvfb, openbox, a tray, PulseAudio with a null sink, a private system bus with a mock logind, a loopback
# HTTP server), runs every suite through CTest and stops what it started. Exits non-zero on any failure.
#   KELVORY_SANITIZE=1 scripts/test.sh   builds with AddressSanitizer and UndefinedBehaviorSanitizer
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build"
sanitize=OFF
if [ "${KELVORY_SANITIZE:-0}" = 1 ]; then
  sanitize=ON
  build="$root/build-asan"
  # faketime is preloaded in front of the sanitizer runtime in the e2e tests; system libraries' own leaks
  # are not ours to report.
  export ASAN_OPTIONS="verify_asan_link_order=0:detect_leaks=1"
  export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
fi
stack="$build/e2e-stack"

"$root/scripts/deps.sh" test
# The code stays formatted: any difference from .clang-format fails the run before anything is built.
(cd "$root" && git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror)
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKELVORY_TESTS=ON -DKELVORY_BENCH=ON \
  -DKELVORY_SANITIZE="$sanitize" -DKELVORY_WERROR=ON -DKELVORY_STACK_DIR="$stack" -DKELVORY_E2E_MANAGE_STACK=OFF >/dev/null
cmake --build "$build" -j"$(nproc)"
# The readers of outside text under libFuzzer (clang, their own sources only): one pass over each seed corpus.
CXX=clang++ CC=clang cmake -S "$root" -B "$root/build-fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKELVORY_FUZZ=ON >/dev/null
cmake --build "$root/build-fuzz" -j"$(nproc)" --target fuzz_all
ctest --test-dir "$root/build-fuzz" --output-on-failure

# Two stacks: CTest hands each test that needs one a stack of its own (tests/e2e/on_stack.sh), so two e2e
# suites run side by side; the tests' time goes mostly to waiting on the programs, not to the processor.
trap '"$root/tests/e2e/stack.sh" stop "$stack" || true; "$root/tests/e2e/stack.sh" stop "$stack-2" || true' EXIT
"$root/tests/e2e/stack.sh" start "$stack"
"$root/tests/e2e/stack.sh" start "$stack-2"
ctest --test-dir "$build" --output-on-failure -j"$(($(nproc) + 1))" --resource-spec-file "$build/stacks-2.json"
