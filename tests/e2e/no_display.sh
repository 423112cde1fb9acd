#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Without a display each program says why and exits with 1: no abort, no core dump, and the
# stored settings untouched. Once with no display named, once with one that does not answer.
# --help and --version need no display at all.
#   no_display.sh SOLVARIO SOLVARIO_HELP
set -uo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config
mkdir -p "$XDG_CONFIG_HOME/Solvario"
settings=$XDG_CONFIG_HOME/Solvario/Solvario.conf
printf '[Settings]\nmiddle_c=1\n' >"$settings"
cp "$settings" "$work/before"
failures=0

run() { # PROGRAM NAME STATUS EXPECTED_TEXT [ENV...] [-- ARG...]
    local program=$1 name="$(basename "$1"): $2" wanted=$3 expected=$4
    shift 4
    local environment=() arguments=()
    while [ $# -gt 0 ] && [ "$1" != -- ]; do environment+=("$1"); shift; done
    [ $# -gt 0 ] && shift && arguments=("$@")
    env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY -u DISPLAY "${environment[@]}" timeout 30 \
        "$program" "${arguments[@]}" >"$work/out" 2>&1
    local status=$?
    if [ "$status" -ne "$wanted" ]; then
        echo "FAIL $name: exit status $status, expected $wanted"; failures=$((failures + 1))
    elif ! grep -q "$expected" "$work/out"; then
        echo "FAIL $name: no \"$expected\" in what it wrote"; failures=$((failures + 1))
    elif ! cmp -s "$settings" "$work/before"; then
        echo "FAIL $name: the settings file changed"; failures=$((failures + 1))
    else
        echo "PASS $name"
    fi
    sed 's/^/    /' "$work/out"
}

for program in "$@"; do
    run "$program" "no display named" 1 "no display was found"
    # Display 4093 has no server: Qt finds the name, fails to connect, and would abort.
    run "$program" "display that does not answer" 1 "cannot open its window" DISPLAY=:4093
    run "$program" "--help" 0 "^Usage: " -- --help
    run "$program" "--version" 0 " 1\.[0-9]*\.[0-9]*$" -- --version
done
exit $((failures > 0))
