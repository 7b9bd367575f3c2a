#!/usr/bin/env bash
# Starts the whole game on saved games that a fuzzer made: PLAYTEST CORPUS_FOLDER [COUNT]. Each must get past the start
# button into the game and through a trip to the background, whatever it holds; what is no JSON text is left out.
set -euo pipefail
playtest=$1
corpus=$2
count=${3:-100}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export TZ=UTC
printf '%s\n' 'until "Start"' 'tap "Start"' 'wait 5' 'away 2' 'wait 2' >"$work/start.txt"

played=0
while IFS= read -r -d '' saved && [ "$played" -lt "$count" ]; do
    rm -rf "$work/data"
    mkdir "$work/data"
    jq -n --rawfile storage "$saved" '{Storage: $storage}' >"$work/data/prefs.json" 2>/dev/null || continue
    "$playtest" --data-dir "$work/data" script "$work/start.txt" >/dev/null 2>"$work/log" ||
        { echo "FAILED on $saved: $(grep -m1 '^playtest' "$work/log")" >&2; exit 1; }
    played=$((played + 1))
done < <(find "$corpus" -type f -print0 | sort -z)
echo "ok: the game started on $played saved games"
