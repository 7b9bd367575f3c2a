#!/usr/bin/env bash
# The whole tutorial, played by following its hints: PLAYTEST
#   - from a new player to the end, from where a lost level 1 leaves the record, and through a lost level 1;
#   - quit at each step in turn and start again: it can still be finished;
#   - skip at each step in turn: the player stands in the depot with the full start train, and wins level 1.
set -euo pipefail
playtest=$1
here=$(dirname "$0")
root=$(mktemp -d)
# Steps still running when one fails are stopped before their folders go.
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$root"' EXIT
data=$root/first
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

# Level 1 lost in the game itself. The start train wins it whatever the player does, so here the raiders are
# stronger; the hint over the defeat popup leads back to the depot and the upgrades follow, paid from what is left.
fresh
cp -r "$here/../../../content" "$root/hard"
jq '.enemyLevel = 12' "$here/../../../content/records/Levels/Level01.json" >"$root/hard/records/Levels/Level01.json"
run --content-dir "$root/hard" tutorial
done_at "after a ride lost in the game"
[ "$(telemetry '[.[] | select(.type == "ClientBattleEndBiEvent")][0].standartContexts.battleResult')" = lose ] ||
    fail "level 1 was not lost"
[ "$(telemetry '[.[] | select(.type == "ClientTutorialStepBiEvent") | .standartContexts.completedStepNum] | index(42) != null')" = true ] ||
    fail "the hint over the defeat popup was not followed"
echo "ok: the tutorial is finished by its hints after level 1 was lost in the game"

# Runs CHECK STEP for every step, side by side, each in a data folder of its own.
each_step() {
    local step pids=() jobs
    jobs=$(nproc)
    for step in $steps; do
        (data=$root/$1-$step && fresh && "$1" "$step") &
        pids+=($!)
        if [ ${#pids[@]} -ge "$jobs" ]; then
            wait "${pids[0]}" || exit 1
            pids=("${pids[@]:1}")
        fi
    done
    for step in "${pids[@]}"; do wait "$step" || exit 1; done
}

quit_at() {
    run tutorial --quit-at "$1"
    run tutorial
    done_at "quit at step $1"
}
each_step quit_at
echo "ok: quit at each step in turn, the tutorial is finished after a restart"

skip_at() {
    run tutorial --skip-at "$1"
    done_at "skipped at step $1"
    [ "$(telemetry '[.[] | select(.type == "ClientTutorialStepSkipBiEvent")][0].standartContexts.skippedStepNum')" = "$1" ] ||
        fail "the skip at step $1 was not reported"
    run script "$here/win-level-1.txt"
    [ "$(record '.Player.Train | map(select(.Id >= 0)) | length')" -ge 2 ] || fail "skipped at $1: no full start train"
    [ "$(record '.Player.GameLevels[] | select(.Index == 1) | .Complited')" = true ] || fail "skipped at $1: level 1 not won"
}
each_step skip_at
echo "ok: skipped at each step in turn, the player wins level 1 with the start train"
