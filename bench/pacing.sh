#!/usr/bin/env bash
# Starts the real game in a window (SDL's offscreen video driver, so no display is needed) at
# the counters for about 20 s on each renderer this machine offers: first as a player starts it
# (no renderer named: the game picks), then SDL's software renderer and every OpenGL one that
# opens, named through SDL_RENDER_DRIVER so that the game keeps it. Each
# run is measured with GNU time; prints the renderer the game reports, the frames drawn per
# second, the CPU (100 % = one core) and the peak resident memory, next to the goals.
# A window drawn on the processor rests at 30 frames a second while the player does nothing, so
# each run is given SECONDS × 30 frames; a renderer on a graphics card draws them in about half
# the time.
# Usage: bench/pacing.sh BUILD_DIR [SECONDS]
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:?usage: $0 BUILD_DIR [SECONDS]}
seconds=${2:-20}
game="$build/app/anvilheart"
[[ -x $game ]] || { echo "pacing: $game is missing; build the target anvilheart first" >&2; exit 1; }
[[ -x /usr/bin/time ]] || { echo "pacing: GNU time (/usr/bin/time) is needed" >&2; exit 1; }
frames=$((seconds * 30))
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

printf '%-12s %-44s %8s %8s %10s %10s %8s\n' mode renderer "seconds" "frames/s" "CPU %" "peak MB" goals
for driver in default software opengl opengles2; do
  log="$work/$driver.log"
  stats="$work/$driver.time"
  rm -rf "$work/data"
  # A player who accepted the consent screen on an earlier start: the run opens at the counters.
  mkdir -p "$work/data"
  cp "$root/tools/accepted-preferences.json" "$work/data/preferences.json"
  named=$driver
  [[ $driver == default ]] && named=
  if ! env -u SDL_RENDER_DRIVER SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
      ${named:+SDL_RENDER_DRIVER=$named} /usr/bin/time -f '%e %P %M' -o "$stats" \
      "$game" --data-dir "$work/data" --frames "$frames" >"$log" 2>&1; then
    printf '%-12s %s\n' "$driver" "did not run: $(tail -1 "$log")"
    continue
  fi
  renderer=$(sed -n 's/.*drawing with the \(.*\) renderer.*/\1/p' "$log" | head -1)
  if [[ $driver != software && $driver != default && $renderer == software* ]]; then
    printf '%-12s %s\n' "$driver" "not offered here (SDL fell back to software)"
    continue
  fi
  read -r wall cpu peak_kb <"$stats"
  cpu=${cpu%\%}
  peak_mb=$((peak_kb / 1024))
  fps=$(awk -v f="$frames" -v s="$wall" 'BEGIN { printf "%.1f", f / s }')
  if [[ $renderer == software* ]]; then cpu_goal=5; else cpu_goal=15; fi
  verdict=met
  (( cpu > cpu_goal || peak_mb > 150 )) && verdict=MISSED
  printf '%-12s %-44.44s %8s %8s %10s %10s %8s\n' "$driver" "$renderer" "$wall" "$fps" \
    "$cpu" "$peak_mb" "$verdict"
done
echo "goals: CPU <= 5 % (software) and <= 15 % (a processor-drawn OpenGL driver such as llvmpipe),"
echo "       peak resident memory <= 150 MB in every mode, never more than 60 frames/s (or the display's rate)"
