#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

# Installs what Kelvory needs on Debian 12, builds it, prepares a working folder and starts the program there.
#   scripts/run.sh [DIR]      DIR defaults to ~/.local/share/kelvory
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
dir="${1:-${XDG_DATA_HOME:-$HOME/.local/share}/kelvory}"

"$root/scripts/deps.sh" run
cmake -S "$root" -B "$root/build-run" -DCMAKE_BUILD_TYPE=Release -DKELVORY_TESTS=OFF -DKELVORY_BENCH=OFF >/dev/null
cmake --build "$root/build-run" -j"$(nproc)"
"$root/build-run/bin/kelvory-init" -- "$dir"
exec "$root/build-run/bin/kelvory" -C "$dir"
