#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command with a small disk of its own: a 1 MB tmpfs, mounted in a mount namespace of
# the command's own so that nothing else sees it, its folder in SOLVARIO_SMALL_DISK. Where the
# system allows no such namespace, the command runs without it, and the tests that need the
# disk say so and skip.
set -euo pipefail
if [ -n "${SOLVARIO_SMALL_DISK_INSIDE:-}" ]; then
    mount -t tmpfs -o size=1m solvario-small-disk "$SOLVARIO_SMALL_DISK_INSIDE"
    export SOLVARIO_SMALL_DISK=$SOLVARIO_SMALL_DISK_INSIDE
    unset SOLVARIO_SMALL_DISK_INSIDE
    exec "$@"
fi
if ! unshare --mount --map-root-user true 2>/dev/null; then
    exec "$@"
fi
dir=$(mktemp -d)
trap 'rmdir "$dir"' EXIT
status=0
SOLVARIO_SMALL_DISK_INSIDE=$dir unshare --mount --map-root-user "$0" "$@" || status=$?
exit "$status"
