#!/usr/bin/env bash
# Every locomotive with its longest train rides every level, tapped as a keen player taps but never shopping, and the
# player sees the fight: PLAYTEST [SEED]. The train is the one a finished campaign left behind
# (tests/fixtures/after-campaign.json, a Zephyr and three armed cars), with the line locked again after level 1 so that
# each level is ridden in turn; for the two shorter locomotives, which no one campaign buys beside the Zephyr, that
# locomotive stands in the Zephyr's place and the last car is left off.
set -euo pipefail
playtest=$1
seed=${2:-1}
here=$(dirname "$0")
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
export TZ=UTC

fail() { echo "FAILED: $*" >&2; exit 1; }
ride() { # LOCOMOTIVE CARS
    mkdir "$data/$1"
    jq --arg loco "$1" --argjson cars "$2" '
        .Player.GameLevels = [{Index: 1, Enabled: true, Complited: false, Stars: 0}]
        | .Player.CurrentGameLevel = 1
        | .Player.Train[0].Id as $head
        | .Player.Items |= map(if .Id == $head then .DataId = $loco else . end)
        | .Player.Train |= .[0:($cars + 1)]' "$here/../fixtures/after-campaign.json" |
        jq '{Storage: tojson}' >"$data/$1/prefs.json"
    "$playtest" --data-dir "$data/$1" --seed "$seed" campaign --keep-train >"$data/$1.txt" 2>/dev/null ||
        { tail -5 "$data/$1.txt"; fail "$1 with $2 cars did not win every level"; }
    grep -q '^won all 20 levels' "$data/$1.txt" || fail "$1 with $2 cars did not win every level"
    grep -m1 'train ' "$data/$1.txt"
    tail -n 2 "$data/$1.txt"
    sed -n 's/^sight: damage taken in view \([0-9]*\) %, boss fights in view \([0-9]*\) %.*/\1 \2/p' "$data/$1.txt" |
        { read -r damage boss; [ "$damage" -ge 90 ] && [ "$boss" -ge 90 ] || fail "$1: damage $damage %, boss $boss % in view"; }
    fires=$(sed -n 's/^fires in view for 90 % of their burning: \([0-9]*\) %.*/\1/p' "$data/$1.txt")
    [ "$fires" -ge 90 ] || fail "$1: fires in view $fires %"
}
pids=()
for train in "Pioneer 2" "Bulwark 2" "Zephyr 3"; do
    ride $train &
    pids+=($!)
done
status=0
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
exit $status
