#!/usr/bin/env bash
# Random fingers on the whole game, as a new player and from a saved game with every battle control, each followed by
# the way back to the depot: PLAYTEST FRAMES [SEED...] (one seed when none is given). Any exception the game logs, a
# negative balance, an item mounted twice or a depot out of reach fails it. A long run, six seeds side by side:
#   seq 1 20 | nice -n 10 xargs -P 6 -I{} tests/play/monkey.sh build-sanitize/playtest 200000 {}
set -euo pipefail
playtest=$1
frames=$2
shift 2
seeds=("${@:-11}")
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
export TZ=UTC

for seed in "${seeds[@]}"; do
    "$playtest" --data-dir "$data/new-$seed" --seed "$seed" monkey "$frames" ||
        { echo "FAILED: seed $seed as a new player" >&2; exit 1; }
    mkdir "$data/armourer-$seed"
    jq -n --rawfile storage "$(dirname "$0")/records/armourer.json" '{Storage: ($storage | fromjson | tojson)}' \
        >"$data/armourer-$seed/prefs.json"
    "$playtest" --data-dir "$data/armourer-$seed" --seed "$((seed + 10))" monkey "$frames" ||
        { echo "FAILED: seed $((seed + 10)) from the armourer's game" >&2; exit 1; }
    battles=$(jq -s '[.[] | select(.type == "ClientBattleStartBiEvent")] | length' \
        "$data/armourer-$seed/telemetry.jsonl")
    [ "$battles" -gt 0 ] || { echo "FAILED: seed $((seed + 10)): the monkey never got into a battle" >&2; exit 1; }
    echo "ok: seed $seed, $battles battles started from the armourer's game"
done
