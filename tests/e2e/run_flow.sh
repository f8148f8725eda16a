#!/usr/bin/env bash
# run_flow.sh HOST FLOW EXPECTED: runs the flow and compares its result lines with EXPECTED.
# A flow may name extra host options on a line "# host-args: ...", and be fed through standard
# input ("--flow -") with a line "# input: stdin". "@E2E_DIR@" in a flow or its expected
# output stands for this folder.
set -uo pipefail
host="$1" flow="$2" expected="$3"
dir="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
actual="$(mktemp)" steps="$(mktemp)" want_lines="$(mktemp)" cache="$(mktemp -d)"
trap 'rm -rf "$actual" "$steps" "$want_lines" "$cache"' EXIT
# Each run its own media cache: a cache folder serves one live module, so flows running at the
# same time would otherwise find it in use.
export XDG_CACHE_HOME="$cache"
read -r -a extra <<<"$(sed -n 's/^# host-args: *//p' "$flow" | head -n 1)"
sed "s|@E2E_DIR@|$dir|g" "$flow" >"$steps"
sed "s|@E2E_DIR@|$dir|g" "$expected" >"$want_lines"
if grep -q '^# input: stdin' "$flow"; then
    "$host" "${extra[@]}" --flow - <"$steps" >"$actual"
else
    "$host" "${extra[@]}" --flow "$steps" >"$actual"
fi
rc=$?
# A failed step's line ends in what was seen then ("; seen [...]"); an expected output that
# shows none of it is compared without it, as the screen during a transition depends on timing.
grep -q '; seen \[' "$want_lines" || sed -i 's/; seen \[.*\]$//' "$actual"
if ! diff -u "$want_lines" "$actual"; then
    echo "flow output differs (exit code $rc)"
    exit 1
fi
# A flow whose expected output ends in a failed step must exit non-zero, any other zero. An
# error reply to a launch ("getResult error ...") is a result, not a failed step.
want=0
tail -n 1 "$want_lines" | grep -v '^getResult ' | grep -q '^[a-zA-Z-]* error ' && want=1
if { [ "$want" -eq 0 ] && [ "$rc" -ne 0 ]; } || { [ "$want" -eq 1 ] && [ "$rc" -eq 0 ]; }; then
    echo "unexpected exit code $rc"
    exit 1
fi
exit 0
