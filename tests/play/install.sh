#!/usr/bin/env bash
# The installed game: BUILD_DIR SOURCE_DIR. Installs into a folder of its own and moves that folder: it must hold the
# content and the drawn art as the build has them, a valid desktop entry and the icon, and the game started from the
# root folder must load from it and quit cleanly. Needs a display to itself.
set -euo pipefail
build=$(realpath "$1")
source=$(realpath "$2")
work=$(mktemp -d)
pid=
trap '[ -z "$pid" ] || kill -KILL "$pid" 2>/dev/null; rm -rf "$work"' EXIT

fail() { echo "FAILED: $*" >&2; exit 1; }
within_a_minute() { for _ in $(seq 300); do "$@" && return; sleep 0.2; done; return 1; }

cmake --install "$build" --prefix "$work/installed" >"$work/install.log" || fail "$(tail -n 3 "$work/install.log")"
mv "$work/installed" "$work/moved"
share=$work/moved/share
diff -rq --exclude=art "$source/content" "$share/cinderline/content" || fail "the content differs from the sources"
diff -rq "$build/art" "$share/cinderline/art" || fail "the art differs from what the build drew"
for file in applications/cinderline.desktop icons/hicolor/scalable/apps/cinderline.svg \
    icons/hicolor/128x128/apps/cinderline.png; do
    [ -s "$share/$file" ] || fail "$file was not installed"
done
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$share/applications/cinderline.desktop" || fail "the desktop entry is not valid"
fi

cd /
"$work/moved/bin/cinderline" --data-dir "$work/data" 2>"$work/log" &
pid=$!
within_a_minute grep -qs "full load time" "$work/log" || fail "it did not load: $(tail -n 3 "$work/log")"
kill -TERM "$pid"
wait "$pid" || fail "SIGTERM gave exit code $?"
pid=
grep -q "app quit" "$work/log" || fail "it did not quit cleanly"
! grep -q "^Exception" "$work/log" || fail "it logged an exception: $(grep -m 1 -A 2 "^Exception" "$work/log")"
echo "ok: the installed game runs from a moved folder"
