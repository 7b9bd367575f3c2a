#!/usr/bin/env bash
# The game in a real window against a bare SDL one, on a virtual display of 1280 x 720 of its own: how soon each shows
# its first picture, the most memory each holds (the game from a new record through its first battle), and the
# processor time the game takes while minimised. Prints one JSON object. Usage: tools/measure-window.sh [BUILD_DIR]
# It installs what it needs, and takes the first free display from MEASURE_SERVER (99) on.
set -euo pipefail
build=$(realpath "${1:-build}")
if [ -z "${MEASURE_DISPLAY:-}" ]; then
    source "$(dirname "$0")/packages.sh"
    install_packages "${MEASURE_PACKAGES[@]}" >&2
    [ -z "${MEASURE_SHOT:-}" ] || install_packages imagemagick >&2
    exec env MEASURE_DISPLAY=1 xvfb-run -a -n "${MEASURE_SERVER:-99}" -s "-screen 0 1280x720x24" "$0" "$build"
fi

work=$(mktemp -d)
pids=()
trap 'for pid in "${pids[@]}"; do kill -KILL "$pid" 2>/dev/null || true; done; rm -rf "$work"' EXIT

now() { date +%s.%N; }
screen() { xwd -root -silent | md5sum; }
within() { # SECONDS COMMAND...: retries the command every tenth of a second
    local until=$(($(date +%s) + $1))
    while [ "$(date +%s)" -lt "$until" ]; do "${@:2}" && return; sleep 0.1; done
    return 1
}
pid_of() { pgrep -n -f "^$1" || true; } # The program itself, under /usr/bin/time.
max_rss_mb() { awk '/Maximum resident/ {printf "%.0f", $NF / 1024}' "$1"; }
cpu_seconds() { awk '{ printf "%.2f", ($14 + $15) / 100 }' "/proc/$1/stat"; } # utime and stime, 100 ticks a second

# Starts a program, and sets `seconds` to the time until the screen changes. Its peak memory is noted once it quits.
first_picture() { # NAME COMMAND...
    local name=$1 blank started
    blank=$(screen)
    started=$(now)
    /usr/bin/time -v -o "$work/$name.time" "${@:2}" >"$work/$name.log" 2>&1 &
    pids+=($!)
    within 60 bash -c "[ \"\$(xwd -root -silent | md5sum)\" != '$blank' ]"
    seconds=$(awk "BEGIN { printf \"%.2f\", $(now) - $started }")
}

first_picture bare "$build/bare-window"
bare_first=$seconds
sleep 2
kill -TERM "$(pid_of "$build/bare-window")"
wait "${pids[-1]}" || true

game=("$build/cinderline" --data-dir "$work/data")
first_picture game "${game[@]}"
game_first=$seconds
within 60 grep -q "full load time" "$work/game.log"
# Start, the intro movie tapped away, and a while in the first battle.
sleep 1
xdotool mousemove 640 640 click 1
sleep 4
xdotool mousemove 640 360 click 1
sleep 25
[ -z "${MEASURE_SHOT:-}" ] || xwd -root -silent | convert xwd:- "$MEASURE_SHOT"

# Minimised, by a window manager as a desktop would. The game says when it sees that, and without it the processor
# time below would be that of a game still playing.
if ! command -v openbox >/dev/null; then
    echo "measure-window: openbox is not installed, and nothing else here minimises a window" >&2
    exit 1
fi
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 2
xdotool search --name Cinderline windowminimize
within 10 grep -q "app paused" "$work/game.log" || {
    echo "measure-window: the game's window was not minimised, so its idle processor time cannot be measured" >&2
    exit 1
}
sleep 2
game_pid=$(pid_of "$build/cinderline")
before=$(cpu_seconds "$game_pid")
sleep 10
minimised_cpu=$(awk "BEGIN { printf \"%.1f\", ($(cpu_seconds "$game_pid") - $before) * 10 }") # Percent of a core.
kill -TERM "$game_pid"
wait "${pids[1]}" || true
grep -q "app quit" "$work/game.log" || { cat "$work/game.log" >&2; exit 1; }
kill -TERM "${pids[2]}" && wait "${pids[2]}" 2>/dev/null || true

cat <<JSON
{"bare_first_picture_s": $bare_first, "game_first_picture_s": $game_first, "bare_max_rss_mb": $(max_rss_mb "$work/bare.time"), "game_max_rss_mb": $(max_rss_mb "$work/game.time"), "minimised_cpu_percent": $minimised_cpu}
JSON
