#!/usr/bin/env bash
# The campaign from where the tutorial leaves a new player (the starter crate not bought), on one seed: PLAYTEST SEED.
# A sensible player wins all 20 levels within 35 battles, with every item of the depot in a winning train but three
# not yet worth their price, upgrading guns on the way; one who shops as well but never taps in a battle is stuck by level 6, before the first boss is
# behind them; one who never taps and never buys wins level 1 and is stuck by level 7. From a saved game that owns a
# spare carriage and gun, the player puts them back in the train before buying another.
set -euo pipefail
playtest=$1
seed=$2
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
export TZ=UTC

fail() { echo "FAILED: $*" >&2; exit 1; }
# The record that the tutorial itself leaves behind, played by its hints on a new data folder.
"$playtest" --data-dir "$data/tutorial" --seed "$seed" tutorial >"$data/tutorial.log" 2>&1 ||
    { tail -40 "$data/tutorial.log"; fail "the tutorial was not finished"; }
# A data folder that starts where the tutorial ended.
start() { mkdir "$data/$1" && cp "$data/tutorial/prefs.json" "$data/$1/"; }

# Its first depot visit, owning a spare Coach and Gatling with room for a carriage and coins for a new one. No
# tutorial leaves spares behind, so this one narrow case starts from a saved game made by hand.
mkdir "$data/spares"
jq -n --rawfile storage "$(dirname "$0")/records/spares.json" '{Storage: ($storage | fromjson | tojson)}' \
    >"$data/spares/prefs.json"
first=$("$playtest" --data-dir "$data/spares" --seed "$seed" campaign 2>/dev/null | head -n 1 || true)
echo "$first"
grep -q 're-couple Coach 1 at the end' <<<"$first" || fail "the spare carriage was not coupled"
grep -q 'fit Gatling 1 to Coach slot' <<<"$first" || fail "the spare gun was not fitted"
! grep -q 'buy Coach' <<<"$first" || fail "a Coach was bought beside the spare one"

start played
"$playtest" --data-dir "$data/played" --seed "$seed" campaign | tee "$data/played.txt"
battles=$(grep -c '^battle' "$data/played.txt")
[ "$battles" -le 35 ] || fail "$battles battles"
grep -q '^won all 20 levels' "$data/played.txt" || fail "the campaign did not say it won"
# From the tutorial's own record, without the crate's coins, the Battery is not yet worth its price to this player,
# whose Coaches' seats pay better on the levels where it is offered: an open question of its balance. The Zephyr,
# offered after level 18, is bought only where this player has its coins by then (one seed in three), and the Arc
# Coil only where no Cabin or Saloon wants its hull slot. Every other item of the depot must ride in a win.
never=$(sed -n 's/^never in a winning train: //p' "$data/played.txt" | tr ',' '\n' | sed 's/^ *//' |
    grep -v -x -e Battery -e Zephyr -e ArcCoil || true)
[ -z "$never" ] || fail "never in a winning train: $never"
grep -q 'upgrade [A-Za-z]* to [0-9]* in ' "$data/played.txt" || fail "no gun was ever upgraded"

# Where a player gets stuck, as the campaign says on failing: PLAYTEST's error output in $1.
stuck_at() { sed -n 's/^playtest: stuck at level \([0-9]*\).*/\1/p' "$1"; }

start hands-off
if "$playtest" --data-dir "$data/hands-off" --seed "$seed" campaign --hands-off >"$data/hands-off.txt" \
    2>"$data/hands-off.err"; then
    cat "$data/hands-off.txt"
    fail "the player who never taps won the campaign"
fi
grep '^battle' "$data/hands-off.txt"
handsoff=$(stuck_at "$data/hands-off.err")
[ -n "$handsoff" ] || { cat "$data/hands-off.err" >&2; fail "the hands-off player failed without saying where"; }
[ "$handsoff" -le 6 ] || fail "the player who never taps got as far as level $handsoff"

start idle
if "$playtest" --data-dir "$data/idle" --seed "$seed" campaign --idle >"$data/idle.txt" 2>"$data/idle.err"; then
    cat "$data/idle.txt"
    fail "the idle player did not get stuck"
fi
cat "$data/idle.txt"
# Level 1 is ridden in the tutorial itself, with the start train and no taps needed.
[ "$(jq -r '.Storage | fromjson | .Player.GameLevels[] | select(.Index == 1) | .Complited' "$data/tutorial/prefs.json")" = true ] ||
    fail "the tutorial did not leave level 1 won"
stuck=$(stuck_at "$data/idle.err")
[ -n "$stuck" ] || { cat "$data/idle.err" >&2; fail "the idle player failed without saying where it got stuck"; }
[ "$stuck" -le 7 ] || fail "the idle player got as far as level $stuck"
echo "ok: all 20 levels in $battles battles; stuck without taps at level $handsoff, idle at level $stuck"
