#!/usr/bin/env bash
# Runs a playtest script from a data folder of its own: PLAYTEST SCRIPT.txt [FPS]
#
# A line "# from: RECORD" in the script starts it from records/RECORD.json, a saved game (the "Storage" of
# prefs.json), instead of as a new player. A line "# movie: missing" or "# movie: cut" takes the intro movie away or
# cuts it short. Beside the script, both optional:
#   NAME.then.txt     played after the first script has quit, on the same data folder: a restart
#   NAME.expect       bash run at the end, with the helpers below, to check what the game left behind
set -euo pipefail
playtest=$1
script=$2
fps=${3:-60}
export FPS=$fps TZ=UTC
base=${script%.txt}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

fail() { echo "FAILED: $*" >&2; exit 1; }
# jq over every telemetry event as one array, e.g.: telemetry '[.[] | select(.type == "ClientBattleEndBiEvent")] | length'
telemetry() { jq -r -s "$1" "$data/telemetry.jsonl"; }
# jq over every analytics event as one array, e.g.: analytics '[.[] | select(.name == "fb_mobile_level_start")] | length'
analytics() { jq -r -s "$1" "$data/analytics.jsonl"; }
# jq over the saved game, e.g.: record '.Player.TotalBattles'
record() { jq '.Storage | fromjson' "$data/prefs.json" | jq -r "$1"; }
# NAME ACTUAL EXPECTED
expect_eq() { [ "$2" = "$3" ] || fail "$1 is $2, expected $3"; echo "ok: $1 = $3"; }
crash_files() { find "$data/Crashes" -type f 2>/dev/null | wc -l; }

content=()
movie=$(sed -n 's/^# movie: *//p' "$script")
if [ -n "$movie" ]; then
    # The game reads a copy of its content in which the intro movie is gone, or cut off after its first pictures.
    source_content="$(dirname "$script")/../../content"
    cp -rs "$(cd "$source_content" && pwd)" "$data/content"
    intro="$data/content/movie/$(jq -r .tutorialIntro "$source_content/records/Config/Config.json")"
    rm "$intro"
    case $movie in
    missing) ;;
    cut) head -c 60000 "$source_content/movie/$(basename "$intro")" >"$intro" ;;
    *) fail "# movie: expected missing or cut, not $movie" ;;
    esac
    content=(--content-dir "$data/content")
fi
from=$(sed -n 's/^# from: *//p' "$script")
if [ -n "$from" ]; then
    saved="$(dirname "$script")/records/$from.json"
    jq -n --rawfile storage "$saved" '{Storage: ($storage | fromjson | tojson)}' >"$data/prefs.json"
fi
"$playtest" --data-dir "$data" "${content[@]}" --fps "$fps" script "$script"
if [ -f "$base.then.txt" ]; then
    "$playtest" --data-dir "$data" "${content[@]}" --fps "$fps" script "$base.then.txt"
fi
if [ -f "$base.expect" ]; then
    # shellcheck source=/dev/null
    source "$base.expect"
fi
