#!/usr/bin/env bash
# Starts the real game in a window (SDL's offscreen video driver, so no display is needed) at
# the counters for about 20 s on each renderer this machine offers: first as a player starts it
# (no renderer named: the game picks), then SDL's software renderer and every OpenGL one that
# opens, named through SDL_RENDER_DRIVER so that the game keeps it. Each run is measured with
# GNU time; prints the renderer the game reports, the frames drawn per second, the CPU (100 % =
# one core) and the peak resident memory, each beside its goal.
# A window drawn on the processor rests at 30 frames a second while the player does nothing, so
# each run is given SECONDS × 30 frames; a renderer on a graphics card draws them in about half
# the time.
# With ROUNDS > 1 every mode is run once per round, one mode after the other, so that a busy
# machine weighs on them alike; a summary then gives each mode's median CPU with the lowest and
# highest, the highest peak memory, and the verdict on the median CPU and the highest peak.
# Usage: bench/pacing.sh BUILD_DIR [SECONDS] [ROUNDS]
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:?usage: $0 BUILD_DIR [SECONDS] [ROUNDS]}
seconds=${2:-20}
rounds=${3:-1}
[[ $seconds =~ ^[1-9][0-9]*$ ]] || { echo "pacing: SECONDS must be a whole number above 0" >&2; exit 2; }
[[ $rounds =~ ^[1-9][0-9]*$ ]] || { echo "pacing: ROUNDS must be a whole number above 0" >&2; exit 2; }
game="$build/app/anvilheart"
[[ -x $game ]] || { echo "pacing: $game is missing; build the target anvilheart first" >&2; exit 1; }
[[ -x /usr/bin/time ]] || { echo "pacing: GNU time (/usr/bin/time) is needed" >&2; exit 1; }
frames=$((seconds * 30))
peak_goal=150
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
modes=(default software opengl opengles2)

# The CPU goal of a renderer the game reports: the software path's, or a processor-drawn
# OpenGL driver's.
cpu_goal() { [[ $1 == software* ]] && echo 5 || echo 15; }
verdict() { (($1 <= $2 && $3 <= peak_goal)) && echo met || echo MISSED; }

echo "load before: $(uptime)"
printf '%-6s %-12s %-44s %8s %8s %12s %12s %7s\n' round mode renderer seconds frames/s \
  "CPU % (goal)" "peak MB (goal)" verdict
for ((round = 1; round <= rounds; ++round)); do
  for driver in "${modes[@]}"; do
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
      printf '%-6s %-12s %s\n' "$round" "$driver" "did not run: $(tail -1 "$log")"
      continue
    fi
    renderer=$(sed -n 's/.*drawing with the \(.*\) renderer.*/\1/p' "$log" | head -1)
    if [[ $driver != software && $driver != default && $renderer == software* ]]; then
      printf '%-6s %-12s %s\n' "$round" "$driver" "not offered here (SDL fell back to software)"
      continue
    fi
    read -r wall cpu peak_kb <"$stats"
    cpu=${cpu%\%}
    peak_mb=$((peak_kb / 1024))
    fps=$(awk -v f="$frames" -v s="$wall" 'BEGIN { printf "%.1f", f / s }')
    goal=$(cpu_goal "$renderer")
    printf '%-6s %-12s %-44.44s %8s %8s %12s %12s %7s\n' "$round" "$driver" "$renderer" "$wall" \
      "$fps" "$cpu (<= $goal)" "$peak_mb (<= $peak_goal)" "$(verdict "$cpu" "$goal" "$peak_mb")"
    echo "$driver $cpu $peak_mb $goal" >>"$work/results"
  done
done
echo "load after: $(uptime)"
if ((rounds > 1)) && [[ -s $work/results ]]; then
  echo
  printf '%-12s %7s %14s %12s %14s %7s\n' mode runs "CPU % median" "(low-high)" "peak MB (max)" \
    verdict
  for driver in "${modes[@]}"; do
    mapfile -t cpus < <(awk -v m="$driver" '$1 == m { print $2 }' "$work/results" | sort -n)
    ((${#cpus[@]} > 0)) || continue
    peak=$(awk -v m="$driver" '$1 == m && $3 > p { p = $3 } END { print p + 0 }' "$work/results")
    goal=$(awk -v m="$driver" '$1 == m { print $4; exit }' "$work/results")
    median=${cpus[$(((${#cpus[@]} - 1) / 2))]}
    printf '%-12s %7s %14s %12s %14s %7s\n' "$driver" "${#cpus[@]}" "$median (<= $goal)" \
      "(${cpus[0]}-${cpus[-1]})" "$peak (<= $peak_goal)" "$(verdict "$median" "$goal" "$peak")"
  done
fi
echo "goals: CPU <= 5 % (software) and <= 15 % (a processor-drawn OpenGL driver such as llvmpipe),"
echo "       peak resident memory <= $peak_goal MB in every mode, never more than 60 frames/s (or the display's rate)"
