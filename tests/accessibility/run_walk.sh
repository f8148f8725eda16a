#!/usr/bin/env bash
# run_walk.sh HOST: the accessibility walk, with the host and the reader on one session bus
# (the accessibility bus is started on it), with the system's Python, which has pyatspi.
set -uo pipefail
host="$1"
dir="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
cache="$(mktemp -d)"
trap 'rm -rf "$cache"' EXIT
# A media cache of the run's own, as for the flows.
export XDG_CACHE_HOME="$cache"
exec dbus-run-session -- /usr/bin/python3 "$dir/walk.py" "$host"
