#!/usr/bin/env bash
# Kills the game without warning while it saves, again and again: PLAYTEST KILLS [SEED]. After each kill the saved game
# must be whole and be the last or the one before the last that the game set out to save (each save logs its text
# first), and the next run must start from it without setting anything aside.
set -euo pipefail
playtest=$1
kills=$2
RANDOM=${3:-1}
data=$(mktemp -d)
trap 'kill -9 "$pid" 2>/dev/null || true; rm -rf "$data"' EXIT
pid=
export TZ=UTC

fail() { echo "FAILED: kill $kill: $*" >&2; exit 1; }
# Every trip to the background saves the game, each time with a second more of play.
{
    echo 'until "Start"'
    echo 'tap "Start"'
    for _ in $(seq 2000); do echo 'wait 1'; echo 'away 1'; done
} >"$data/saves.txt"
saved_texts() { sed -n 's/^.*\[Storage\] Save storage: Storage = //p' "$data/log"; }

as_last=0
for kill in $(seq "$kills"); do
    # Some saves in, and then at a moment within about a millisecond of one: the log is read as it is written, and
    # the wait before the kill is counted out without starting a process.
    rm -f "$data/fifo" "$data/log"
    mkfifo "$data/fifo"
    "$playtest" --data-dir "$data/game" --seed "$kill" script "$data/saves.txt" 2>"$data/fifo" >/dev/null &
    pid=$!
    wanted=$((RANDOM % 8 + 2))
    seen=0
    exec 3<"$data/fifo"
    while IFS= read -r line <&3; do
        printf '%s\n' "$line" >>"$data/log"
        [[ $line == *"Save storage"* ]] && seen=$((seen + 1)) && [ "$seen" -ge "$wanted" ] && break
    done
    [ "$seen" -ge "$wanted" ] || fail "the game ended before it was killed: $(tail -n 5 "$data/log")"
    cat <&3 >>"$data/log" &
    for ((spin = RANDOM % 2000; spin > 0; spin--)); do :; done
    kill -9 "$pid"
    wait "$pid" 2>/dev/null || true
    wait
    exec 3<&-

    # A line cut off by the kill was logged before its save began.
    mapfile -t texts < <(saved_texts)
    count=${#texts[@]}
    on_disk=$(jq -r .Storage "$data/game/prefs.json") || fail "prefs.json is not whole"
    last=${texts[count - 1]}
    previous=${texts[count - 2]:-}
    if ! jq -e . >/dev/null 2>&1 <<<"$last"; then
        last=$previous
        previous=${texts[count - 3]:-}
    fi
    if [ "$on_disk" = "$last" ]; then
        as_last=$((as_last + 1))
    else
        [ "$on_disk" = "$previous" ] || fail "the saved game is neither of the last two saved; it is: ${on_disk:0:200}"
    fi
    ls "$data/game"/*unreadable* >/dev/null 2>&1 && fail "something was set aside as unreadable"

    # The next run starts from the saved game.
    launches=$(jq '.Player.LaunchNumber' <<<"$on_disk")
    echo 'until "Start"' | "$playtest" --data-dir "$data/game" --seed "$kill" script - 2>"$data/log" >/dev/null ||
        fail "the next run did not start: $(tail -n 5 "$data/log")"
    after=$(jq -r .Storage "$data/game/prefs.json" | jq '.Player.LaunchNumber')
    [ "$after" -eq "$((launches + 1))" ] || fail "the next run counted launch $after after $launches"
    ls "$data/game"/*unreadable* >/dev/null 2>&1 && fail "the next run set something aside as unreadable"
done
echo "ok: $kills kills, each saved game whole and loaded; $((kills - as_last)) of them caught a save half done"
