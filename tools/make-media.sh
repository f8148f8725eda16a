#!/usr/bin/env bash
# Generates the sandbox's sample media and the module's packaged audio clips from Debian tools
# (ffmpeg lavfi sources + drawtext, espeak-ng). Output is committed; re-running rewrites every file
# with the same settings (bit-exact flags, no metadata), so an unchanged script gives unchanged files.
#
#   tools/make-media.sh            writes apps/kelu-sandbox/content/media/ and src/assets/audio/
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
MEDIA="$ROOT/apps/kelu-sandbox/content/media"
AUDIO="$ROOT/src/assets/audio"
mkdir -p "$MEDIA" "$AUDIO"

for tool in ffmpeg espeak-ng; do
    command -v "$tool" >/dev/null || { echo "make-media: $tool is missing" >&2; exit 1; }
done
FONT=/usr/share/fonts/opentype/inter/Inter-Bold.otf
[ -f "$FONT" ] || FONT=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
[ -f "$FONT" ] || { echo "make-media: no font found (fonts-inter)" >&2; exit 1; }

INK=0x1F2A44
ACCENT=0x38BFA7
PAPER=0xF4EFE6
FPS=15
FF=(ffmpeg -hide_banner -loglevel error -nostdin -y)
EXACT=(-map_metadata -1 -fflags +bitexact -flags:v +bitexact)

# video SLUG "Title" AX AY PERIOD [BG] [LENGTH]: a looping clip of a block figure whose upper body
# moves by AX*sin and AY*(1-cos)/2 over PERIOD seconds, so the last frame runs into the first one.
# LENGTH (seconds, may be fractional) cuts the clip shorter than the period.
video() {
    local slug=$1 title=$2 ax=$3 ay=$4 period=$5 bg=${6:-$PAPER} length=${7:-$5}
    local u="(${ax}*sin(2*PI*t/${period}))" v="(${ay}*(1-cos(2*PI*t/${period}))/2)"
    local d="r=${FPS}:d=${length}"
    "${FF[@]}" -f lavfi -i "color=c=${bg}:s=320x568:${d}" \
        -f lavfi -i "color=c=${INK}:s=44x44:${d}" \
        -f lavfi -i "color=c=${INK}:s=56x100:${d}" \
        -f lavfi -i "color=c=${ACCENT}:s=130x14:${d}" \
        -f lavfi -i "color=c=${INK}:s=60x110:${d},drawbox=x=22:y=0:w=16:h=110:color=${bg}:t=fill" \
        -filter_complex "[0][4]overlay=x=130:y=350[a];\
[a][2]overlay=x='132+${u}':y='252+${v}'[b];\
[b][3]overlay=x='95+${u}':y='262+${v}'[c];\
[c][1]overlay=x='138+${u}':y='200+${v}',\
drawbox=x=30:y=462:w=260:h=4:color=${INK}@0.3:t=fill,\
drawtext=fontfile=${FONT}:text='${title}':fontsize=26:fontcolor=${INK}:x=(w-text_w)/2:y=80,\
format=yuv420p[v]" -map "[v]" \
        -c:v libx264 -preset veryslow -crf 30 -tune animation -g $((FPS * period)) -pix_fmt yuv420p \
        -an -movflags +faststart "${EXACT[@]}" "$MEDIA/$slug.mp4"
}

# picture SLUG "Title" BG [SHIFT] [SUBTITLE]: a 320x320 PNG with a block figure leaning by SHIFT px.
picture() {
    local slug=$1 title=$2 bg=$3 shift=${4:-0} subtitle=${5:-}
    local text="drawtext=fontfile=${FONT}:text='${title}':fontsize=22:fontcolor=${INK}:x=(w-text_w)/2:y=24"
    if [ -n "$subtitle" ]; then
        text="${text},drawtext=fontfile=${FONT}:text='${subtitle}':fontsize=18:fontcolor=${INK}:x=(w-text_w)/2:y=284"
    fi
    "${FF[@]}" -f lavfi -i "color=c=${bg}:s=320x320:d=1" \
        -vf "drawbox=x=130:y=160:w=60:h=100:color=${INK}:t=fill,\
drawbox=x=152:y=200:w=16:h=60:color=${bg}:t=fill,\
drawbox=x=$((132 + shift)):y=$((96 + shift / 3)):w=56:h=70:color=${INK}:t=fill,\
drawbox=x=$((95 + shift)):y=$((104 + shift / 3)):w=130:h=12:color=${ACCENT}:t=fill,\
drawbox=x=$((140 + shift)):y=$((56 + shift / 3)):w=40:h=36:color=${INK}:t=fill,${text}" \
        -frames:v 1 -pix_fmt rgb24 -compression_level 100 "${EXACT[@]}" "$MEDIA/$slug.png"
}

# speak FILE "Text": espeak-ng (SSML) piped to ffmpeg, mono 22.05 kHz MP3.
speak() {
    local out=$1 text=$2
    espeak-ng -v en-us -s 150 -m --stdout "<speak>${text}</speak>" |
        "${FF[@]}" -f wav -i - -ac 1 -ar 22050 -c:a libmp3lame -b:a 32k "${EXACT[@]}" "$out"
}

# Exercises: slug, title, sway, dip, period, spoken form tip.
EXERCISES=(
    "squat|Bodyweight Squat|0|60|3|Sit back into your hips and keep your chest up."
    "reverse-lunge|Reverse Lunge|-20|50|3|Step back softly and keep your front knee over your ankle."
    "glute-bridge|Glute Bridge|0|-40|3|Squeeze your glutes at the top and keep your ribs down."
    "cat-cow|Cat Cow|0|30|4|Move slowly and breathe with each movement."
    "shoulder-rolls|Shoulder Rolls|12|-14|2|Keep your neck long and roll through the full circle."
    "neck-stretch|Neck Side Stretch|24|6|4|Drop your ear towards your shoulder without lifting it."
    "forearm-plank|Forearm Plank|0|8|2|Keep a straight line from your head to your heels."
    "hip-flexor-stretch|Hip Flexor Stretch|16|24|4|Tuck your pelvis and lean gently forward."
    "push-up|Push-up|0|40|2|Lower your chest between your hands and keep your core tight."
    "kettlebell-swing|Kettlebell Swing|10|30|2|Drive with your hips and let your arms follow."
    "jumping-jacks|Jumping Jacks|0|-30|2|Land softly and keep a steady rhythm."
    "band-pull-apart|Band Pull-Apart|30|0|2|Squeeze your shoulder blades together as you pull."
)
# Assessment demonstrations: slug, title, sway, dip, period.
ASSESSMENT_VIDEOS=(
    "assess-overhead-squat|Overhead Squat|0|70|4"
    "assess-single-leg-balance|Single-Leg Balance|18|0|4"
    "assess-toe-touch|Toe Touch|0|90|4"
    "assess-shoulder-reach|Shoulder Reach|28|-10|4"
    "assess-hip-flexor|Hip Flexor Test|20|20|4"
    "assess-trunk-rotation|Trunk Rotation|40|0|4"
    "assess-ankle-mobility|Ankle Mobility|16|30|4"
    "assess-calf-raise|Calf Raise|0|-24|2"
    "assess-wrist-extension|Wrist Extension|-18|20|4"
    "assess-arm-raise|Arm Raise|0|-30|4"
    "assess-posture-check|Posture Check|14|0|4"
)
# A video slider over a clip of a fractional length: 12.9 s gives whole seconds 0 to 12.
LONG_ASSESSMENT_VIDEO="assess-forward-fold|Forward Fold|0|110|13|12.9"

for entry in "${EXERCISES[@]}"; do
    IFS='|' read -r slug title ax ay period tip <<<"$entry"
    video "$slug" "$title" "$ax" "$ay" "$period"
    picture "$slug" "$title" 0xFFFFFF 0
    speak "$MEDIA/$slug-name.mp3" "$title"
    speak "$MEDIA/$slug-tip.mp3" "$tip"
done

for entry in "${ASSESSMENT_VIDEOS[@]}"; do
    IFS='|' read -r slug title ax ay period <<<"$entry"
    video "$slug" "$title" "$ax" "$ay" "$period" 0xEAF2F8
done
IFS='|' read -r slug title ax ay period length <<<"$LONG_ASSESSMENT_VIDEO"
video "$slug" "$title" "$ax" "$ay" "$period" 0xEAF2F8 "$length"

# Catalogue thumbnails (single assessments and series).
picture thumb-hip-flexor-test "Hip Flexor Test" 0xEAF2F8 12
picture thumb-plank-hold "Plank Hold" 0xEAF2F8 0
picture thumb-trunk-rotation "Trunk Rotation" 0xEAF2F8 30
picture series-lower-body "Lower Body Screen" 0xF6E0A6 0
picture series-upper-body "Upper Body Screen" 0xF6E0A6 20
picture series-posture-check "Posture Check" 0xF6E0A6 8
picture thumb-ankle-mobility "Ankle Mobility" 0xEAF2F8 -8
picture thumb-calf-raise "Calf Raise" 0xEAF2F8 4
picture thumb-wrist-extension "Wrist Extension" 0xEAF2F8 16
picture thumb-arm-raise "Arm Raise" 0xEAF2F8 -16
picture thumb-forward-fold "Forward Fold" 0xEAF2F8 36

# Answer pictures: discrete slider steps and drop-down values, leaning further at each step.
for i in 1 2 3 4; do picture "balance-$i" "Single-Leg Balance" 0xFFFFFF $(((i - 1) * 14)) "Level $i"; done
for i in 1 2 3; do picture "hip-$i" "Hip Flexor Test" 0xFFFFFF $(((i - 1) * 20)) "Level $i"; done
for i in 1 2 3; do picture "reach-$i" "Shoulder Reach" 0xFFFFFF $(((i - 1) * 24)) "Reach $i"; done
for i in 1 2 3; do picture "ankle-$i" "Ankle Mobility" 0xFFFFFF $(((i - 1) * 18)) "Knee $i"; done
for i in 1 2 3; do picture "calf-$i" "Calf Raise" 0xFFFFFF $(((i - 1) * 10)) "Level $i"; done
for i in 1 2 3; do picture "arm-$i" "Arm Raise" 0xFFFFFF $(((i - 1) * -20)) "Height $i"; done

# Workout template pictures.
picture template-morning-mobility "Morning Mobility" 0xDDEFE9 10
picture template-core-express "Core Express" 0xDDEFE9 0
picture template-lower-body-strength "Lower Body Strength" 0xDDEFE9 -10
picture template-upper-body-strength "Upper Body Strength" 0xDDEFE9 20
picture template-kettlebell-power "Kettlebell Power" 0xDDEFE9 30

# The module's packaged cue clips.
speak "$AUDIO/audio-half-way.mp3" "Half way"
speak "$AUDIO/audio-countdown.mp3" 'Three<break time="650ms"/>two<break time="650ms"/>one'
speak "$AUDIO/audio-welcome.mp3" "Welcome"
speak "$AUDIO/audio-complete.mp3" "Workout complete"

du -sh "$MEDIA" "$AUDIO"
