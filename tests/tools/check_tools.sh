#!/usr/bin/env bash
# check_tools.sh host-help KELU_HOST README | shots-list KELU_SHOTS SCENE_DIR
# Runs a tool's command line with no display (xcb forced, so a GUI application would abort).
set -euo pipefail
nodisplay() { env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$@"; }
case "$1" in
host-help)
    help="$(nodisplay "$2" --help)"
    # Every option it lists is documented in README, and the options README names are listed.
    mapfile -t listed < <(grep -o -- '--[a-z][a-z-]*' <<<"$help" | sort -u)
    [ "${#listed[@]}" -gt 5 ] || { echo "too few options in the help:"; echo "$help"; exit 1; }
    for option in "${listed[@]}"; do
        [ "$option" = --help-all ] && continue
        grep -qE -- "(^|[^a-z-])$option([^a-z-]|\$)" "$3" || { echo "README does not document kelu-host $option"; exit 1; }
    done
    for option in --flow --launch --channel-prefix --api-base-url --api-key --sandbox-fault \
        --theme --cache-dir; do
        printf '%s\n' "${listed[@]}" | grep -qx -- "$option" || { echo "the help lacks $option"; exit 1; }
    done
    ;;
shots-list)
    want="$(cd "$3" && ls -1 -- *.scene | sed 's/\.scene$//')"
    got="$(nodisplay "$2" --list)"
    [ "$got" = "$want" ] || { echo "kelu-shots --list printed:"; echo "$got"; echo "want:"; echo "$want"; exit 1; }
    ;;
*)
    echo "unknown check $1"
    exit 2
    ;;
esac
