#!/usr/bin/env bash
# interactive.sh HOST: drives "kelu-host --flow -" one step at a time, as a test driver in any
# language would: each step is sent only after the previous step's result line has arrived,
# so a result that is not flushed at once makes this test time out.
set -uo pipefail
host="$1"
coproc FLOW { "$host" --flow - 2>/dev/null; }
# step LINE EXPECTED: sends one step and checks the one result line it prints.
step() {
    local line
    echo "$1" >&"${FLOW[1]}"
    if ! IFS= read -r -t 30 line <&"${FLOW[0]}"; then
        echo "no result for: $1"
        exit 1
    fi
    if [ "$line" != "$2" ]; then
        printf 'step: %s\nwant: %s\ngot:  %s\n' "$1" "$2" "$line"
        exit 1
    fi
}
step 'launch {"startingPage":"movement-health-dashboard"}' 'getResult ok'
step 'routes' 'routes ["movement-health-dashboard"]'
step 'tap "Your Sessions"' 'tap ok "Your Sessions"'
step 'wait-route minis 3000' 'wait-route ok minis'
step 'back' 'back ok'
step 'wait-text "Your Sessions" 3000' 'wait-text ok "Your Sessions"'
step 'quit' 'quit'
wait "$FLOW_PID"
