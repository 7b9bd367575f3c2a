#!/usr/bin/env bash
# The real program in a real window. Needs a display of 1280 x 720 to itself.
set -euo pipefail
game=$1
data=$(mktemp -d)
pid=
trap '[ -z "$pid" ] || kill -KILL "$pid" 2>/dev/null; rm -rf "$data"' EXIT

fail() { echo "FAILED: $1"; cat "$data/log"; exit 1; }
within_a_minute() { for _ in $(seq 300); do "$@" && return; sleep 0.2; done; return 1; }
refuses() { # MESSAGE COMMAND...
    local said
    said=$("${@:2}" 2>&1) && fail "it ran: ${*:2}"
    grep -qi "$1" <<<"$said" || fail "expected \"$1\", got: $said"
}

"$game" --data-dir "$data" 2>"$data/log" &
pid=$!
within_a_minute grep -q "full load time" "$data/log" || fail "it did not load"
refuses "already running" "$game" --data-dir "$data"
refuses "display" env -u DISPLAY -u WAYLAND_DISPLAY "$game" --data-dir "$data/other"

# Only another screen changes half of the colour bytes.
sleep 1
xwd -root -silent >"$data/before"
picture_changed() { [ "$(xwd -root -silent | { cmp -l - "$data/before" || true; } | wc -l)" -gt $((1280 * 720 * 3 / 2)) ]; }
xdotool mousemove 640 640 sleep 0.3 mousedown 1 sleep 0.2 mouseup 1
within_a_minute picture_changed || fail "a click on Start changed nothing"

sleep 2
kill -TERM "$pid"
wait "$pid" || fail "SIGTERM gave exit code $?"
pid=
grep -q "app quit" "$data/log" || fail "it did not quit cleanly"
! grep -q "^Exception" "$data/log" || fail "it logged an exception"
