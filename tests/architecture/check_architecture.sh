#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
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
expect "settings/ including app/, above it" '^settings/dialog.cpp: includes from app/, which lies above settings/'
expect "help/ including settings/, beside it" '^help/commands.cpp: includes from settings/, which lies beside help/'
expect "music/ including runtime/, beside it" '^music/staff/widget.h: includes from runtime/, which lies beside music/'
expect "the leaf including runtime/" '^appinfo/facts.cpp: includes from runtime/, which lies above appinfo/'
expect "practice/ including controls/" '^practice/frmPractice.cpp: includes from controls/, which lies above practice/'
expect "the program's practice window reaching into the module" '^practice/frmPractice.cpp: includes the practice module.s view/'
expect "the drill including the history" '^practice/drill/session.cpp: includes from practice/history/'
expect "the drill including Qt SQL" '^practice/drill/session.cpp: includes Qt SQL'
expect "the history including the view" '^practice/history/history.cpp: includes from practice/view/'
expect "the title as a literal" "^app/title.cpp: writes the program's name"
expect "the version as a literal" '^help/version.cpp: writes a version'
expect "exactly those eleven" '^11 broken rule'
exit $((failures > 0))
