#!/usr/bin/env bash
# Without a display the program says why and exits with 1: no abort, no core dump, and the
# stored settings untouched. Once with no display named, once with one that does not answer.
#   no_display.sh SOLVARIO
set -uo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config
mkdir -p "$XDG_CONFIG_HOME/Solvario"
settings=$XDG_CONFIG_HOME/Solvario/Solvario.conf
printf '[Settings]\nmiddle_c=1\n' >"$settings"
cp "$settings" "$work/before"
failures=0

run() { # NAME EXPECTED_TEXT ENV...
    local name=$1 expected=$2
    shift 2
    env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY -u DISPLAY "$@" timeout 30 "$program" \
        >"$work/out" 2>&1
    local status=$?
    if [ "$status" -ne 1 ]; then
        echo "FAIL $name: exit status $status, expected 1"; failures=$((failures + 1))
    elif ! grep -q "$expected" "$work/out"; then
        echo "FAIL $name: no clear message"; failures=$((failures + 1))
    elif ! cmp -s "$settings" "$work/before"; then
        echo "FAIL $name: the settings file changed"; failures=$((failures + 1))
    else
        echo "PASS $name"
    fi
    sed 's/^/    /' "$work/out"
}

run "no display named" "no display was found"
# Display 4093 has no server: Qt finds the name, fails to connect, and would abort.
run "display that does not answer" "cannot open its window" DISPLAY=:4093
exit $((failures > 0))
