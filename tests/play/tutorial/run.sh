#!/usr/bin/env bash
# The whole tutorial, played by following its hints: PLAYTEST
#   - from a new player to the end, and from where a lost level 1 leaves the record;
#   - quit at each step in turn and start again: it can still be finished;
#   - skip at each step in turn: the player stands in the depot with the full start train, and wins level 1.
set -euo pipefail
playtest=$1
here=$(dirname "$0")
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
export TZ=UTC

fail() { echo "FAILED: $*" >&2; exit 1; }
fresh() { rm -rf "$data" && mkdir -p "$data"; }
record() { jq '.Storage | fromjson' "$data/prefs.json" | jq -r "$1"; }
telemetry() { jq -r -s "$1" "$data/telemetry.jsonl"; }
run() { "$playtest" --data-dir "$data" "$@" >"$data/log" 2>&1 || { tail -40 "$data/log"; fail "playtest $*"; }; }
done_at() { [ "$(record '.Player.TutorialStep')" = 1000 ] || fail "$1: the tutorial stands at $(record '.Player.TutorialStep')"; }

# Every step that the hints show on the way, in order.
fresh
run tutorial
done_at "a new player"
steps=$(telemetry '[.[] | select(.type == "ClientTutorialStepBiEvent") | .standartContexts.completedStepNum] | join(" ")')
[ "$(jq -s '[.[] | select(.name == "fb_mobile_tutorial_completion")] | .[0].parameters.fb_success' "$data/analytics.jsonl")" = 1 ] ||
    fail "no successful completion was reported"
echo "ok: a new player finishes the tutorial through steps $steps"

# A lost level 1 leaves the record as the roadmap step left it, moved on to the upgrades and with nothing earned:
# what the depot steps left of the start purse must pay for the rest.
fresh
run tutorial --quit-at 35
jq '.Storage |= (fromjson | .Player.TutorialStep = 50 | tojson)' "$data/prefs.json" >"$data/lost.json"
mv "$data/lost.json" "$data/prefs.json"
run tutorial
done_at "after level 1 was lost"
[ "$(record '.Player.GameLevels[] | select(.Index == 1) | .Complited')" = false ] || fail "level 1 was ridden"
echo "ok: the tutorial is finished after level 1 was lost"

for step in $steps; do
    fresh
    run tutorial --quit-at "$step"
    run tutorial
    done_at "quit at step $step"
done
echo "ok: quit at each step in turn, the tutorial is finished after a restart"

for step in $steps; do
    fresh
    run tutorial --skip-at "$step"
    done_at "skipped at step $step"
    [ "$(telemetry '[.[] | select(.type == "ClientTutorialStepSkipBiEvent")][0].standartContexts.skippedStepNum')" = "$step" ] ||
        fail "the skip at step $step was not reported"
    run script "$here/win-level-1.txt"
    [ "$(record '.Player.Train | map(select(.Id >= 0)) | length')" -ge 2 ] || fail "skipped at $step: no full start train"
    [ "$(record '.Player.GameLevels[] | select(.Index == 1) | .Complited')" = true ] || fail "skipped at $step: level 1 not won"
done
echo "ok: skipped at each step in turn, the player wins level 1 with the start train"
