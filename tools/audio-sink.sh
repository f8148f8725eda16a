#!/bin/sh
# A PulseAudio null sink on its own socket, for the tests and benchmarks that play audio.
#   audio-sink.sh start DIR   starts it (unless one already answers there); the socket is DIR/native
#   audio-sink.sh stop DIR    stops it, if this script started it
# The daemon runs as whoever calls this, in user mode with no default script, and takes clients
# without a cookie: in system mode PulseAudio refuses root clients, so as root the players would
# run with no device at all.
set -eu

verb="${1:-}"
dir="${2:-}"
[ -n "$dir" ] || { echo "usage: audio-sink.sh start|stop DIR" >&2; exit 2; }

running() {
    [ -s "$dir/pulse/pid" ] && env XDG_RUNTIME_DIR="$dir" pulseaudio --check 2>/dev/null
}

case "$verb" in
start)
    command -v pulseaudio >/dev/null || { echo "audio-sink: pulseaudio is not installed" >&2; exit 1; }
    mkdir -p "$dir"
    chmod 700 "$dir"
    if running; then exit 0; fi
    rm -f "$dir/native" "$dir/started"
    env HOME="$dir" XDG_RUNTIME_DIR="$dir" XDG_CONFIG_HOME="$dir" \
        pulseaudio -n -D --exit-idle-time=-1 --disallow-exit --use-pid-file=yes \
        --load=module-null-sink \
        --load="module-native-protocol-unix auth-anonymous=1 socket=$dir/native" \
        --log-target="file:$dir/log" || { echo "audio-sink: pulseaudio did not start" >&2; exit 1; }
    i=0
    while [ $i -lt 50 ]; do
        if running && [ -S "$dir/native" ]; then
            touch "$dir/started"
            exit 0
        fi
        sleep 0.1
        i=$((i + 1))
    done
    echo "audio-sink: no socket at $dir/native" >&2
    exit 1
    ;;
stop)
    if [ -f "$dir/started" ] && running; then
        kill "$(cat "$dir/pulse/pid")" 2>/dev/null || true
    fi
    rm -f "$dir/started"
    ;;
*)
    echo "usage: audio-sink.sh start|stop DIR" >&2
    exit 2
    ;;
esac
