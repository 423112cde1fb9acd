#!/usr/bin/env bash
# The translation check fails on a .ts with every kind of fault it looks for, and names each.
#   check_finds_faults.sh CHECK LUPDATE
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
output=$(/usr/bin/python3 "$1" "$2" "$here/broken" --sources words.cpp --ts "$here/broken/broken_de.ts")
status=$?
echo "$output"
failed=0
expect() {
    if grep -qF "$1" <<<"$output"; then echo "PASS: $2"; else echo "FAIL: $2"; failed=1; fi
}
[ $status -eq 1 ] && echo "PASS: the check fails" || { echo "FAIL: the check passed"; failed=1; }
expect 'Words "&File": the access key differs' "a lost access key"
expect 'Words "Octave %1": the places differ' "a lost place"
expect 'Words "Not yet translated": not translated' "an unfinished message"
expect 'Words "New in the sources": in the sources, missing from the translation' "a text not in the .ts"
expect 'Words "Gone from the sources": translated, no longer in the sources' "a text gone from the sources"
expect 'Words "%n note(s) on %1": 1 plural forms, de has 2' "too few plural forms"
expect 'Words "%n note(s) on %1": the places differ in "%n Noten"' "a plural form's lost place"
expect 'Words "%n key(s)": a plural form is empty' "an empty plural form"
if grep -qF '"Fine"' <<<"$output"; then echo "FAIL: a finished message was named"; failed=1; fi
exit $failed
