#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every source file of the tree carries the licence's SPDX line; the check finds each file of a
# small tree made to lack it, and marking that tree (a copy) puts the line where it belongs and,
# run again, changes nothing.
#   check_spdx.sh SPDX REPOSITORY
set -uo pipefail
spdx=$1 repo=$2
fixture=$(dirname "$0")/unmarked
failures=0
pass() { echo "PASS $1"; }
fail() { echo "FAIL $1"; failures=$((failures + 1)); }
expect() { # WHAT PATTERN
    if grep -qE "$2" <<<"$out"; then pass "$1"; else fail "$1"; fi
}
refuse() { # WHAT PATTERN
    if grep -qE "$2" <<<"$out"; then fail "$1"; else pass "$1"; fi
}

out=$("$spdx" --check "$repo" 2>&1) && pass "the tree is marked" || { fail "the tree:"; echo "$out"; }

out=$("$spdx" --check "$fixture" 2>&1); status=$?
[ $status -eq 1 ] && pass "an unmarked tree fails" || fail "an unmarked tree: status $status"
expect "C++ without the line" '^lacking.cpp: no .// SPDX'
expect "CMake without the line" '^CMakeLists.txt: no .# SPDX'
expect "a script whose line comes too late" '^tools/run: no .# SPDX'
refuse "a marked header" '^marked.h:'
refuse "a marked script" '^tools/marked.py:'
refuse "a text that is no source" '^notes.txt:'
refuse "a file that is not executable" '^tools/data:'
expect "exactly those three" '^3 source file'

copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
cp -a "$fixture/." "$copy"
"$spdx" "$copy" >/dev/null
out=$("$spdx" --check "$copy" 2>&1) && pass "a marked copy passes" || { fail "a marked copy:"; echo "$out"; }
[ "$(head -n 1 "$copy/tools/run")" = "#!/usr/bin/env bash" ] && pass "the #! line stays first" ||
    fail "the #! line stays first"
[ "$(sed -n 2p "$copy/tools/run")" = "# SPDX-License-Identifier: GPL-3.0-or-later" ] &&
    pass "the line follows the #! line" || fail "the line follows the #! line"
[ "$(head -n 1 "$copy/lacking.cpp")" = "// SPDX-License-Identifier: GPL-3.0-or-later" ] &&
    pass "C++ gets its own comment" || fail "C++ gets its own comment"
cmp -s "$fixture/marked.h" "$copy/marked.h" && pass "a marked file is left as it was" ||
    fail "a marked file is left as it was"
before=$(cd "$copy" && find . -type f -exec md5sum {} + | sort)
"$spdx" "$copy" >/dev/null
after=$(cd "$copy" && find . -type f -exec md5sum {} + | sort)
[ "$before" = "$after" ] && pass "marking again changes nothing" || fail "marking again changes nothing"
exit $((failures > 0))
