#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

# Runs a test on the desktop stack CTest gave it. CTest's resource file names the stacks s0, s1, ...; a test
# with RESOURCE_GROUPS stack:1 gets one of them in CTEST_RESOURCE_GROUP_0_STACK (id:s1,slots:1), and
# KELVORY_STACK_<id> holds that stack's folder. The stack's env is exported and named in KELVORY_STACK_ENV, so
# no two tests ever share a display, a bus or the null sink.
#   on_stack.sh COMMAND [ARG...]
set -eu
id=s0
if [ -n "${CTEST_RESOURCE_GROUP_0_STACK:-}" ]; then
  id=${CTEST_RESOURCE_GROUP_0_STACK#id:}
  id=${id%%,*}
fi
case $id in
  '' | *[!a-z0-9_]*) echo "on_stack: unusable stack id '$id'" >&2; exit 1 ;;
esac
eval "dir=\${KELVORY_STACK_$id:-}"
if [ -z "$dir" ]; then
  echo "on_stack: no folder for stack $id (KELVORY_STACK_$id is not set)" >&2
  exit 1
fi
if [ ! -f "$dir/env" ]; then
  echo "on_stack: stack $id is not running: start it with tests/e2e/stack.sh start $dir" >&2
  exit 1
fi
# shellcheck disable=SC1091
. "$dir/env"
export KELVORY_STACK_ENV="$dir/env"
exec "$@"
