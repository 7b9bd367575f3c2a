#!/usr/bin/env bash
# Runs one playtest script from an empty data folder.
set -euo pipefail
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
"$1" --data-dir "$data" script "$2"
