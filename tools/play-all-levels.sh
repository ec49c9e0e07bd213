#!/usr/bin/env bash
# Plays every level with the built-in player and prints one JSON result line per level, in level
# order; with --scores FILE it also writes {"N": score} of the won levels for the level generator.
#   tools/play-all-levels.sh BUILD_DIR [--first 1] [--last 100] [--seed 1] [--scores FILE]
set -euo pipefail
build=${1:?usage: tools/play-all-levels.sh BUILD_DIR [--first N] [--last N] [--seed S] [--scores FILE]}
shift
first=1 last=100 seed=1 scores=""
while [ $# -gt 0 ]; do
  case "$1" in
    --first) first=$2; shift 2 ;;
    --last) last=$2; shift 2 ;;
    --seed) seed=$2; shift 2 ;;
    --scores) scores=$2; shift 2 ;;
    *) echo "unknown option: $1" >&2; exit 2 ;;
  esac
done
game="$build/app/glimmerfall"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
seq "$first" "$last" | xargs -P "${GLIMMER_JOBS:-$(nproc)}" -I{} sh -c \
  "'$game' --headless --level {} --autoplay --seed $seed --data-dir '$work/{}' 2>/dev/null | tail -n 1 > '$work/{}.json'"
for n in $(seq "$first" "$last"); do cat "$work/$n.json"; done | tee "$work/all.jsonl"
if [ -n "$scores" ]; then
  python3 - "$work/all.jsonl" "$scores" <<'PY'
import json, sys
out = {}
for line in open(sys.argv[1]):
    r = json.loads(line)
    if r["result"] == "win":
        out[str(r["level"])] = r["score"]
json.dump(out, open(sys.argv[2], "w"), indent=0)
PY
fi
