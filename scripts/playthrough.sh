#!/usr/bin/env bash
# Plays the game from a fresh record with the autoplay bot, once with a good hand and once with a
# poor one, for HOURS game hours each (or until a dead end stops the run), on a release build,
# and writes each run's report, balance table and chart: OUT/playthrough-<hand>.txt, .csv and
# .svg. The README's development section quotes the good hand's times to each level and shows
# its chart (docs/autoplay-good.svg is that chart).
# Usage: scripts/playthrough.sh [HOURS] [OUT_DIR] [SEED]   (default: 120, playthrough/, 1)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
hours=${1:-120}
out=$(realpath -m "${2:-$root/playthrough}")
seed=${3:-1}
build="$root/build/release"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target anvilheart-sim
mkdir -p "$out"
for hand in good poor; do
  status=0
  "$build/tools/anvilheart-sim" --hand "$hand" --seed "$seed" --hours "$hours" \
    --csv "$out/playthrough-$hand.csv" --svg "$out/playthrough-$hand.svg" \
    >"$out/playthrough-$hand.txt" 2>&1 || status=$?
  # 3 is a dead end, which the report describes; anything else but 0 is a fault.
  if [[ $status -ne 0 && $status -ne 3 ]]; then
    cat "$out/playthrough-$hand.txt" >&2
    exit "$status"
  fi
  echo "== $hand hand (exit $status): $out/playthrough-$hand.txt"
  cat "$out/playthrough-$hand.txt"
done
