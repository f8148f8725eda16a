#!/bin/sh
# Renders the packaged raster pictures in src/assets/ from their SVG sources in tools/art/.
# Run from anywhere: tools/render_assets.sh [build-dir]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
build=${1:-${TMPDIR:-/tmp}/kelu-svg-render}

cmake -S "$here/svg_render" -B "$build" -G Ninja >/dev/null
cmake --build "$build" >/dev/null
render() { QT_QPA_PLATFORM=offscreen "$build/svg_render" "$@"; }

art=$here/art
assets=$root/src/assets
render "$art/assessments_thumbnail.svg" "$assets/assessments_thumbnail.png" 686 360
render "$art/prescriptions_thumbnail.svg" "$assets/prescriptions_thumbnail.png" 686 360
# Three times the word mark's own size, so it stays sharp at small sizes on dense screens.
render "$art/kelu_wordmark.svg" "$assets/kelu_logo_small.png" 276 114
# The white logo is the same word mark.
sed 's/#172957/#FFFFFF/' "$art/kelu_wordmark.svg" >"$assets/kelu_logo_white.svg"
