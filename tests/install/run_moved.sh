#!/usr/bin/env bash
# run_moved.sh PREFIX: runs the installed tools of a copied install prefix, which must work on
# their own (the caller hides the source and build trees before it runs this).
set -euo pipefail
prefix="$1"
work="$(mktemp -d)"
sandbox_pid=""
trap '[ -z "$sandbox_pid" ] || kill "$sandbox_pid" 2>/dev/null; rm -rf "$work"' EXIT
export XDG_CACHE_HOME="$work/cache"

# The help needs no display.
help="$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$prefix/bin/kelu-host" --help)"
for option in --flow --launch --channel-prefix --api-base-url --api-key --sandbox-fault --theme \
    --cache-dir; do
    grep -q -- "$option" <<<"$help" || { echo "kelu-host --help does not list $option"; exit 1; }
done
"$prefix/bin/kelu-sandbox" --help | grep -q -- "--content" || {
    echo "kelu-sandbox --help does not list --content"
    exit 1
}

# serve ARGS...: starts the sandbox with ARGS and sets $url to its base URL.
serve() {
    : >"$work/url"
    "$prefix/bin/kelu-sandbox" --port 0 --api-key install-key "$@" >"$work/url" &
    sandbox_pid=$!
    for _ in $(seq 100); do
        url="$(head -n 1 "$work/url")"
        [ -n "$url" ] && return 0
        kill -0 "$sandbox_pid" 2>/dev/null || { echo "kelu-sandbox $* did not start"; exit 1; }
        sleep 0.1
    done
    echo "kelu-sandbox $* printed no URL"
    exit 1
}
stop() { kill "$sandbox_pid" && wait "$sandbox_pid" || true; sandbox_pid=""; }
equipment() { curl -sf -H "Authorization: Apikey install-key" "$url/api/v1/exercises/equipment"; }

# Its own content, read from the prefix it runs from (the copy's edit shows), and its media.
sed -i 's/"Dumbbells"/"Copied Dumbbells"/' "$prefix/share/kelu/sandbox/equipment.json"
serve
equipment | grep -q '"Copied Dumbbells"' || { echo "the installed sandbox served other content"; exit 1; }
picture="$(ls "$prefix/share/kelu/sandbox/media" | grep '\.png$' | head -n 1)"
curl -sf "$url/media/$picture" -o "$work/picture"
cmp -s "$work/picture" "$prefix/share/kelu/sandbox/media/$picture" || {
    echo "the installed sandbox did not serve its media"
    exit 1
}
stop

# Other content with --content.
cp -r "$prefix/share/kelu/sandbox" "$work/other"
sed -i 's/"Copied Dumbbells"/"Other Dumbbells"/' "$work/other/equipment.json"
serve --content "$work/other"
equipment | grep -q '"Other Dumbbells"' || { echo "--content was not served"; exit 1; }
stop

# The installed host's own sandbox serves the prefix's content too.
sed -i 's/"Lower Body Screen"/"Copied Body Screen"/' "$prefix/share/kelu/sandbox/assessments_dimensions.json"
cat >"$work/moved.flow" <<'FLOW'
launch {"startingPage":"movement-health-dashboard","apiBaseUrl":"${API_BASE_URL}","apiKey":"${API_KEY}","userId":"u-1"}
wait-text "Movement\nHealth Dashboard" 10000
tap "Assessments"
wait-text "Copied Body Screen" 10000
leave
FLOW
out="$("$prefix/bin/kelu-host" --theme "$prefix/share/kelu/themes/branded.json" --flow "$work/moved.flow")" || {
    echo "the installed host's flow failed:"
    echo "$out"
    exit 1
}
