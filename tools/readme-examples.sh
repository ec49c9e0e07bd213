#!/bin/sh
# Writes the README's examples from the game itself, so they never drift from what it does: the
# line printed by each command marked `<!-- autoplay-example: ARGS -->` (the code block below
# the mark) and the screenshots under docs/screenshots. Uses the game built by ./play unless
# GLIMMERFALL names another.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
game=${GLIMMERFALL:-$root/build/play/app/glimmerfall}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# No hosts: the runs stay on this machine.
echo '{"webApiHost": "", "locationHost": ""}' >"$work/offline.json"
chmod 600 "$work/offline.json"
run() {
    rm -rf "$work/data"
    GLIMMER_SERVICES_SETTINGS="$work/offline.json" "$game" --data-dir "$work/data" "$@"
}

# The example lines.
grep -o '<!-- autoplay-example: .* -->' "$root/README.md" | sed 's/<!-- autoplay-example: \(.*\) -->/\1/' |
while read -r args; do
    # shellcheck disable=SC2086 # the marked arguments are words
    run $args 2>/dev/null | tail -n 1 >"$work/line" || true
    python3 - "$root/README.md" "$args" "$work/line" <<'PY'
import sys
readme, args, line = sys.argv[1], sys.argv[2], open(sys.argv[3]).read().strip()
text = open(readme).read().split("\n")
mark = "<!-- autoplay-example: " + args + " -->"
at = text.index(mark)
assert text[at + 1] == "```" and text[at + 3] == "```", "the mark is not followed by a one-line code block"
text[at + 2] = line
open(readme, "w").write("\n".join(text))
PY
    echo "README: $args -> $(cat "$work/line")"
done

# The screenshots: a Level game with the built-in player's first shot in flight.
mkdir -p "$root/docs/screenshots"
run --headless --level 4 --seed 1 --autoplay --frames 95 --screenshot "$root/docs/screenshots/level.png" \
    >"$work/run.log" 2>&1 || [ $? -eq 3 ] || { cat "$work/run.log" >&2; exit 1; }
echo "docs/screenshots/level.png"

# Each mode in play, by the built-in player with a fixed seed.
for shot in "classic 1330" "balls100 400" "rapid 150"; do
    set -- $shot
    run --headless --mode "$1" --seed 1 --autoplay --frames "$2" --screenshot "$root/docs/screenshots/mode-$1.png" \
        >"$work/run.log" 2>&1 || [ $? -eq 3 ] || { cat "$work/run.log" >&2; exit 1; }
    echo "docs/screenshots/mode-$1.png"
done
