#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A manual page written by hand must not fall behind its program: every option the program's
# --help lists is named in the page.
#   check_manpage.sh PROGRAM MANPAGE
set -uo pipefail
program=$1 page=$2
help=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --help) || {
    echo "FAIL: $program --help did not succeed"
    exit 1
}
# The page as a reader sees it, without troff's escapes.
text=$(MANWIDTH=200 man -l "$page" 2>/dev/null | col -b)
options=$(grep -oE -- '(^|[ ,])--?[a-z][a-z-]*' <<<"$help" | tr -d ' ,' | sort -u)
[ -n "$options" ] || { echo "FAIL: no options found in $program --help"; exit 1; }
failures=0
for option in $options; do
    if grep -qE -- "(^|[^a-z-])$option([^a-z-]|$)" <<<"$text"; then
        echo "PASS: $option"
    else
        echo "FAIL: $option is not in $page"
        failures=$((failures + 1))
    fi
done
exit $((failures > 0))
