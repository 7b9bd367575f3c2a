#!/usr/bin/env bash
# Random fingers on the whole game, once as a new player and once from a saved game with every battle control:
# PLAYTEST FRAMES. Any exception the game logs fails it.
set -euo pipefail
playtest=$1
frames=$2
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
export TZ=UTC

"$playtest" --data-dir "$data/new" --seed 11 monkey "$frames"
mkdir "$data/armourer"
jq -n --rawfile storage "$(dirname "$0")/records/armourer.json" '{Storage: ($storage | fromjson | tojson)}' \
    >"$data/armourer/prefs.json"
"$playtest" --data-dir "$data/armourer" --seed 9 monkey "$frames"
battles=$(jq -s '[.[] | select(.type == "ClientBattleStartBiEvent")] | length' "$data/armourer/telemetry.jsonl")
[ "$battles" -gt 0 ] || { echo "FAILED: the monkey never got into a battle" >&2; exit 1; }
echo "ok: $battles battles started"
