#!/usr/bin/env bash
# The real program where the screen and the sound let it down: GAME PLAYTEST [SHOTS_DIR]. A veteran wins level 1 by
# clicks alone, full screen at 4:3 (1024 x 768) and at 21:9 (1680 x 720), with a sound driver that finds no device.
# The game must say that it plays without sound, show its whole view letterboxed in the middle of the screen, and take
# each click where it lands on that view. The clicks go where the game without a window says its controls are.
# SHOTS_DIR keeps a picture of the depot and of the battle at each size.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

fail() { echo "FAILED: $*" >&2; exit 1; }
within() { # SECONDS COMMAND...: retries the command every half second
    local tries=$(($1 * 2))
    while ((tries-- > 0)); do "${@:2}" && return; sleep 0.5; done
    return 1
}
# DIR: a data folder holding the veteran's saved game
veteran() {
    mkdir -p "$1"
    jq -n --rawfile storage "$here/records/veteran.json" '{Storage: ($storage | fromjson | tojson)}' >"$1/prefs.json"
}

# One ride at one size, on a display of that size to itself: --ride GAME WIDTH HEIGHT WORK
if [ "${1:-}" = --ride ]; then
    game=$2 width=$3 height=$4 work=$5
    size=${width}x$height
    data=$work/$size
    pid=
    trap '[ -z "$pid" ] || kill -KILL "$pid" 2>/dev/null || true' EXIT
    ride_fail() { echo "FAILED at $size: $*" >&2; tail -n 5 "$data/log" >&2; exit 1; }

    # The view of 1920 x 1080 as large as the screen allows, in the middle.
    read -r scale left top < <(awk -v w="$width" -v h="$height" \
        'BEGIN { s = w / 1920 < h / 1080 ? w / 1920 : h / 1080; print s, (w - 1920 * s) / 2, (h - 1080 * s) / 2 }')
    click() { # NAME [SHARE]: the control's centre, or SHARE of its width from its left, where the game without a
        # window placed it
        local x y
        read -r x y < <(awk -v name="@$1" -v share="${2:-0.5}" -v s="$scale" -v l="$left" -v t="$top" \
            '$1 == name && $2 == "control" { printf "%d %d\n", l + ($4 + $7 * share) * s, t + ($5 + $8 / 2) * s; exit }' \
            "$work/controls")
        [ -n "$x" ] || ride_fail "no control $1 in the game without a window"
        xdotool mousemove "$x" "$y" sleep 0.2 mousedown 1 sleep 0.1 mouseup 1
    }
    told() { jq -n -e "any(inputs; $1)" "$data/telemetry.jsonl" >/dev/null 2>&1; }
    # TRIES FILTER NAME [SHARE]: clicks the control until the game reports what the click was for
    click_until() {
        local tries=$1
        while ! told "$2"; do
            ((tries-- > 0)) || ride_fail "clicks on $3 did nothing"
            click "${@:3}"
            within 3 told "$2" || true
        done
    }
    shot() { xwd -root -silent >"$work/$1-$size.xwd"; }

    veteran "$data"
    SDL_AUDIODRIVER=alsa AUDIODEV=hw:99 "$game" --fullscreen --data-dir "$data" 2>"$data/log" &
    pid=$!
    within 120 grep -qs "full load time" "$data/log" || ride_fail "it did not load"
    grep -q "no sound device, playing without sound" "$data/log" || ride_fail "it did not say that it has no sound"

    click_until 20 '.standartContexts.screenName == "Loading"' StartButton
    sleep 2
    shot depot
    # The roadmap opens over the depot, where its Start lies over the depot's own roadmap button.
    click RoadmapButton
    sleep 2
    click_until 20 '.type == "ClientBattleStartBiEvent"' PlayButton
    sleep 8
    shot battle
    # Nothing tells of the win before it is collected, so its button is clicked all through the battle: at its left
    # end, which lies on the road, clear of the ability buttons.
    click_until 200 '.standartContexts.windowType == "ResultScreen"' WinOk 0.1

    kill -TERM "$pid"
    wait "$pid" || ride_fail "SIGTERM gave exit code $?"
    pid=
    grep -q "app quit" "$data/log" || ride_fail "it did not quit cleanly"
    ! grep -q "^Exception" "$data/log" || ride_fail "it logged an exception"
    jq -r .Storage "$data/prefs.json" | jq -e '.Player.GameLevels[] | select(.Index == 1) | .Complited' >/dev/null ||
        ride_fail "level 1 was not won"
    exit 0
fi

game=$(realpath "$1")
playtest=$2
shots=${3:+$(realpath "$3")}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export TZ=UTC

# Where the controls are, from the same saved game without a window.
veteran "$work/headless"
cat >"$work/where.txt" <<'STEPS'
until "Start"
screen
tap "Start"
until @RoadmapButton
screen
tap @RoadmapButton
until @PlayButton
screen
tap @PlayButton
until @WinOk
screen
STEPS
"$playtest" --data-dir "$work/headless" script "$work/where.txt" >"$work/controls" 2>"$work/headless.log" ||
    fail "without a window: $(tail -n 3 "$work/headless.log")"

# An XWD picture: a header of big-endian 32-bit fields, a colour map of 12 bytes an entry, then the rows of pixels.
field() { od -An -j $((4 * $2)) -N4 -tu4 --endian=big "$1" | tr -d ' '; }
# FILE OFFSET LENGTH: whether any of those bytes of the pixels is not black
lit() {
    local start=$(($(field "$1" 0) + 12 * $(field "$1" 19) + $2))
    [ "$(dd if="$1" iflag=skip_bytes,count_bytes skip="$start" count="$3" status=none | tr -d '\0' | wc -c)" -gt 0 ]
}
# FILE WIDTH HEIGHT: the bars beside or above and below the view are black and the view reaches them. A pixel at the
# seam may be half covered, so the checks stay a pixel clear of it.
letterboxed() {
    local file=$1 width=$2 height=$3 line pixel view_w view_h x y row
    line=$(field "$file" 12) pixel=$(($(field "$file" 11) / 8))
    read -r view_w view_h < <(awk -v w="$width" -v h="$height" \
        'BEGIN { s = w / 1920 < h / 1080 ? w / 1920 : h / 1080; printf "%d %d\n", 1920 * s + 0.5, 1080 * s + 0.5 }')
    x=$(((width - view_w) / 2)) y=$(((height - view_h) / 2))
    if ((y > 1)); then
        ! lit "$file" 0 $(((y - 1) * line)) || return 1
        ! lit "$file" $(((height - y + 1) * line)) $(((y - 1) * line)) || return 1
        lit "$file" $(((y + 1) * line)) "$line" && lit "$file" $(((height - y - 2) * line)) "$line"
    elif ((x > 1)); then
        local inside_left=0 inside_right=0
        for ((row = 0; row < height; row += 24)); do
            ! lit "$file" $((row * line)) $(((x - 1) * pixel)) || return 1
            ! lit "$file" $((row * line + (width - x + 1) * pixel)) $(((x - 1) * pixel)) || return 1
            lit "$file" $((row * line + (x + 1) * pixel)) "$pixel" && inside_left=1
            lit "$file" $((row * line + (width - x - 2) * pixel)) "$pixel" && inside_right=1
        done
        ((inside_left && inside_right))
    else
        echo "a screen of the view's own shape has no bars to check" >&2
        return 1
    fi
}

rides=()
for size in 1024x768 1680x720; do
    xvfb-run -a -s "-screen 0 ${size}x24" "$0" --ride "$game" "${size%x*}" "${size#*x}" "$work" &
    rides+=($!)
done
failed=0
for ride in "${rides[@]}"; do wait "$ride" || failed=1; done
((!failed)) || fail "a ride failed"
for size in 1024x768 1680x720; do
    for place in depot battle; do
        [ -z "$shots" ] || cp "$work/$place-$size.xwd" "$shots/"
        letterboxed "$work/$place-$size.xwd" "${size%x*}" "${size#*x}" ||
            fail "$size: the $place is not letterboxed in the middle of the screen"
    done
    echo "ok: level 1 won at $size without a sound device"
done
