#!/usr/bin/env bash
# run_flow.sh HOST FLOW EXPECTED: runs the flow and compares its result lines with EXPECTED.
set -uo pipefail
host="$1" flow="$2" expected="$3"
actual="$(mktemp)"
trap 'rm -f "$actual"' EXIT
# A flow may name extra host options on a line "# host-args: ...".
read -r -a extra <<<"$(sed -n 's/^# host-args: *//p' "$flow" | head -n 1)"
"$host" "${extra[@]}" --flow "$flow" >"$actual"
rc=$?
if ! diff -u "$expected" "$actual"; then
    echo "flow output differs (exit code $rc)"
    exit 1
fi
# A flow whose expected output ends in a failed step must exit non-zero, any other zero.
want=0
tail -n 1 "$expected" | grep -q '^[a-zA-Z-]* error ' && want=1
if { [ "$want" -eq 0 ] && [ "$rc" -ne 0 ]; } || { [ "$want" -eq 1 ] && [ "$rc" -eq 0 ]; }; then
    echo "unexpected exit code $rc"
    exit 1
fi
exit 0
