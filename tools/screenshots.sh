#!/bin/sh
# Redraws the README's screenshot with the headless game: a Level game with the built-in
# player's first shot in flight. Uses the game built by ./play unless GLIMMERFALL names another.
# Until level LEVEL (default 4) is among the assets, the test board with every obstacle type
# stands in for it.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
game=${GLIMMERFALL:-$root/build/play/app/glimmerfall}
level=${LEVEL:-4}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

assets=$root/assets
if [ ! -f "$assets/Level-2/Level $level.json" ]; then
    cp -r "$assets" "$work/assets"
    mkdir -p "$work/assets/Level-2"
    cp "$root/tests/assets/Boards/Every Type.json" "$work/assets/Level-2/Level $level.json"
    assets=$work/assets
fi
# No hosts: the run stays on this machine.
echo '{"webApiHost": "", "locationHost": ""}' >"$work/offline.json"
chmod 600 "$work/offline.json"
mkdir -p "$root/docs/screenshots"
GLIMMER_SERVICES_SETTINGS="$work/offline.json" "$game" --headless --level "$level" --seed 1 --autoplay \
    --frames 95 --assets "$assets" --data-dir "$work/data" --screenshot "$root/docs/screenshots/level.png" \
    >"$work/run.log" 2>&1 || { cat "$work/run.log" >&2; exit 1; }
echo "docs/screenshots/level.png"
