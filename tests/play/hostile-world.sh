#!/usr/bin/env bash
# The game in a world that lets it down: PLAYTEST. A veteran wins level 1 with a backend that never answers, with a
# clock set back a day (where fuel must still come back), and with a data folder that cannot be written; each time the
# game plays on, and where it can save, the win is saved.
# odd-screens.sh does the same in the real window, for a missing sound device and screens of other shapes.
set -euo pipefail
playtest=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export TZ=UTC

fail() { echo "FAILED: $*" >&2; exit 1; }
cat >"$work/win.txt" <<'STEPS'
until "Start"
tap "Start"
until @RoadmapButton
tap @RoadmapButton
until @PlayButton
tap @PlayButton
until @WinOk
tap @WinOk
until @RoadmapButton
away 5
wait 2
STEPS
chmod a+rx "$work"
chmod a+r "$work/win.txt"
# DIR: a data folder holding the veteran's saved game
veteran() {
    mkdir -p "$1"
    jq -n --rawfile storage "$here/records/veteran.json" '{Storage: ($storage | fromjson | tojson)}' >"$1/prefs.json"
}
won() { jq -r .Storage "$1/prefs.json" | jq -e '.Player.GameLevels[] | select(.Index == 1) | .Complited' >/dev/null; }

# Port 9 is closed: every request to the backend and to the address echo fails.
veteran "$work/dead"
echo '{"backendEndpoint": "https://127.0.0.1:9", "addressEchoEndpoint": "https://127.0.0.1:9/ip"}' \
    >"$work/dead/settings.json"
"$playtest" --data-dir "$work/dead" script "$work/win.txt" 2>"$work/log" || fail "dead backend: $(tail -n 3 "$work/log")"
won "$work/dead" || fail "dead backend: the win was not saved"
grep -q "connection error" "$work/log" || fail "dead backend: it never tried to connect"
echo "ok: a dead backend"

# The saved game's fuel timer stands a day ahead of the clock.
veteran "$work/early"
"$playtest" --data-dir "$work/early" --clock 2027-01-04T12:00:00 script "$work/win.txt" 2>"$work/log" ||
    fail "clock set back: $(tail -n 3 "$work/log")"
won "$work/early" || fail "clock set back: the win was not saved"
# Fuel still comes back: one can ten minutes on, not a day later.
mkdir -p "$work/short"
jq -n --rawfile storage "$here/records/lowfuel.json" '{Storage: ($storage | fromjson | tojson)}' >"$work/short/prefs.json"
printf '%s\n' 'until "Start"' 'tap "Start"' 'until @RoadmapButton' 'wait 660' >"$work/wait.txt"
"$playtest" --data-dir "$work/short" --fps 10 --clock 2027-01-04T12:00:00 script "$work/wait.txt" 2>"$work/log" ||
    fail "clock set back: $(tail -n 3 "$work/log")"
fuel=$(jq -r .Storage "$work/short/prefs.json" | jq '.Player.Currencies.Fuel')
[ "$fuel" -ge 2 ] || fail "clock set back: fuel is $fuel after eleven minutes, from 1"
echo "ok: a clock set back"

# A folder that cannot be written, also not by the owner: a user without rights, where the test has them all.
veteran "$work/locked"
chmod -R a+rX "$work/locked"
chmod a-w "$work/locked" "$work/locked/prefs.json"
as_stranger=()
[ "$(id -u)" != 0 ] || as_stranger=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
before=$(cat "$work/locked/prefs.json")
"${as_stranger[@]}" "$playtest" --data-dir "$work/locked" script "$work/win.txt" 2>"$work/log" ||
    fail "read-only data folder: $(tail -n 3 "$work/log")"
grep -q "The preferences were not saved" "$work/log" || fail "read-only data folder: no failed save was logged"
[ "$(cat "$work/locked/prefs.json")" = "$before" ] || fail "read-only data folder: the saved game changed"
echo "ok: a read-only data folder"
