#!/usr/bin/env bash
# The architecture check passes on the tree and finds each kind of broken rule in a small tree
# made to break them.
#   check_architecture.sh CHECKER REPOSITORY
set -uo pipefail
checker=$1 repo=$2
fixture=$(dirname "$0")/broken
failures=0
expect() { # WHAT PATTERN
    if grep -qE "$2" <<<"$out"; then echo "PASS $1"; else echo "FAIL $1"; failures=$((failures + 1)); fi
}

out=$("$checker" "$repo" 2>&1); status=$?
[ $status -eq 0 ] && echo "PASS the tree holds" || { echo "FAIL the tree:"; echo "$out"; failures=$((failures + 1)); }

out=$("$checker" "$fixture" 2>&1); status=$?
[ $status -eq 1 ] && echo "PASS a broken tree fails" || { echo "FAIL a broken tree: status $status"; failures=$((failures + 1)); }
expect "settings/ including app/" '^settings/dialog.cpp: includes from app/'
expect "a music widget including the forms runtime" '^music/staff/widget.h: includes from runtime/'
expect "the title as a literal" "^app/title.cpp: writes the program's name"
expect "the version as a literal" '^help/version.cpp: writes a version'
expect "exactly those four" '^4 broken rule'
exit $((failures > 0))
