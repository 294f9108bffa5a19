#!/usr/bin/env bash
# Kills the real game, headless, with SIGKILL at random moments while a play script saves over
# and over (the back key's save, with the inventory changed before each), and checks after
# every kill that the saved-game slot holds a whole record equal to one the game meant to
# write: the record it started from, or the record of one of the script's saves, as the game
# writes them when it is left to finish (the order of the item list aside).
#
# Usage: scripts/kill-test.sh [KILLS] [BUILD_DIR] [LANES] [LATEST]
#   KILLS      how many kills in all (default 1000)
#   BUILD_DIR  a build folder holding app/anvilheart and tools/anvilheart-save
#              (default: build/release, built first)
#   LANES      how many games are killed side by side, each in a data folder of its own
#              (default 4)
#   LATEST     the latest moment of a kill after the game starts, in milliseconds; each kill
#              falls at random between 50 ms and it (default 1600; a build with sanitizers
#              starts slower and needs more)
# Prints the figures and exits 1 when any kill left a broken or unintended record.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
kills=${1:-1000}
build=${2:-}
lanes=${3:-4}
window_ms=${4:-1600}
if ! [[ "$kills" =~ ^[1-9][0-9]*$ ]] || ! [[ "$lanes" =~ ^[1-9][0-9]*$ ]]; then
  echo "kill-test: KILLS and LANES must be whole numbers of at least 1" >&2
  exit 2
fi
if ! [[ "$window_ms" =~ ^[1-9][0-9]{2,5}$ ]]; then
  echo "kill-test: LATEST must be a whole number of milliseconds from 100 to 999999" >&2
  exit 2
fi
if [[ -z "$build" ]]; then
  build="$root/build/release"
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DANVILHEART_BUILD_TESTS=OFF -DANVILHEART_BUILD_BENCH=OFF >/dev/null
  cmake --build "$build" --target anvilheart anvilheart-save >/dev/null
fi
game="$build/app/anvilheart"
tool="$build/tools/anvilheart-save"
for binary in "$game" "$tool"; do
  [[ -x "$binary" ]] || { echo "kill-test: no $binary" >&2; exit 2; }
done

export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
start_record="$root/tools/screenshots/showcase-record.json"
slot_of() { echo "$1/saves/MY_SAVE_GAME.sav"; }

# The play scripts: open the inventory, then move one item round three slots, saving after
# each move. A save is the back key over the bare shop: the first Escape closes the inventory,
# the second asks whether to quit and saves, "no" (Button_1) takes the question away, and the
# inventory opens again. The saving script goes round a thousand times.
opening=$'wait 0.3\nclick-object Button_Inventory\nwait 0.2\n'
save=$'key escape\nwait 0.05\nkey escape\nwait 0.05\nclick-object Button_1\nwait 0.05\n'
save+=$'click-object Button_Inventory\nwait 0.1\n'
moves=("Slot_1_1 Slot_1_20" "Slot_1_20 Slot_1_21" "Slot_1_21 Slot_1_1")
for count in 1 2 3; do
  {
    printf '%s' "$opening"
    for ((m = 0; m < count; ++m)); do printf 'drag-object %s\n%s' "${moves[m]}" "$save"; done
  } >"$work/moves$count.script"
done
{
  printf '%s' "$opening"
  for _ in $(seq 1000); do
    for move in "${moves[@]}"; do printf 'drag-object %s\n%s' "$move" "$save"; done
  done
} >"$work/saving.script"

# A record as one line of text with its item list in a fixed order, so records can be
# compared: the dump's spaces and line breaks go, the item entries (flat objects) are sorted.
canonical() {
  local flat items
  flat=$("$tool" dump "$1" | tr -d ' \n') || return 1
  items=$(sed -E 's/.*"item":\[([^]]*)\].*/\1/' <<<"$flat" | sed 's/},{/}\n{/g' | LC_ALL=C sort |
    paste -sd, -)
  printf '%s|%s\n' "$(sed -E 's/,"item":\[[^]]*\]//' <<<"$flat")" "$items"
}

# A data folder where the game has been started once and the rating question refused (it is
# asked only until answered), holding the record the game starts from. The first start is made
# once; every data folder is a copy of it.
printf 'wait 0.8\nclick-object Button_2\nwait 0.3\n' >"$work/settle.script"
mkdir -p "$work/settled/saves"
"$game" --headless --seed 1 --data-dir "$work/settled" --script "$work/settle.script" \
  >"$work/settled.log" 2>&1 \
  || { echo "kill-test: the first start failed" >&2; cat "$work/settled.log" >&2; exit 1; }
fresh_data() {
  rm -rf "$1"
  cp -R "$work/settled" "$1"
  "$tool" build "$start_record" "$(slot_of "$1")"
}

# The intended records: the one the game starts from, and what each of the script's three
# saves writes when the game is left to finish.
fresh_data "$work/start"
canonical "$(slot_of "$work/start")" >"$work/intended"
runs=()
for count in 1 2 3; do
  fresh_data "$work/moved$count"
  "$game" --headless --seed 1 --data-dir "$work/moved$count" --script "$work/moves$count.script" \
    >"$work/moved$count.log" 2>&1 &
  runs+=($!)
done
for run in "${runs[@]}"; do
  wait "$run" || { echo "kill-test: a run of the moves failed" >&2; cat "$work"/moved*.log >&2; exit 1; }
done
for count in 1 2; do canonical "$(slot_of "$work/moved$count")" >>"$work/intended"; done
# Three moves bring the item back: that save writes the record the game started from.
if [[ $(canonical "$(slot_of "$work/moved3")") != "$(head -1 "$work/intended")" ]]; then
  echo "kill-test: three moves do not bring the record back to where it started" >&2
  exit 1
fi
if [[ $(sort -u "$work/intended" | wc -l) -ne 3 ]]; then
  echo "kill-test: the script's saves do not change the record; nothing would be proved" >&2
  exit 1
fi

# One lane: a data folder of its own, killed again and again; one line of figures per kill:
# "whole equal changed midwrite".
run_lane() {
  local lane=$1 count=$2 data="$work/lane$1" previous="" i
  fresh_data "$data"
  for ((i = 0; i < count; ++i)); do
    local temporaries
    temporaries=$(compgen -G "$data/saves/.MY_SAVE_GAME.sav.tmp-*" || true)
    "$game" --headless --seed "$((lane * 100000 + i))" --data-dir "$data" \
      --script "$work/saving.script" >"$data.log" 2>&1 &
    local pid=$!
    local ms=$((50 + (RANDOM * 32768 + RANDOM) % (window_ms - 49)))
    sleep "$((ms / 1000)).$(printf '%03d' $((ms % 1000)))"
    kill -KILL "$pid" 2>/dev/null || true
    local status=0
    wait "$pid" || status=$?
    # A temporary file that was not there before this run is a save the kill cut short.
    local midwrite=0 temporary
    while read -r temporary; do
      [[ -n "$temporary" ]] && ! grep -qxF "$temporary" <<<"$temporaries" && midwrite=1
    done < <(compgen -G "$data/saves/.MY_SAVE_GAME.sav.tmp-*" || true)
    if [[ $status -ne 137 ]]; then
      echo "lane $lane kill $i: the game ended by itself ($status)" >>"$work/problems"
      tail -5 "$data.log" >>"$work/problems"
    fi
    local whole=0 equal=0 changed=0 record
    if "$tool" check "$(slot_of "$data")" >/dev/null 2>>"$work/problems"; then
      whole=1
      record=$(canonical "$(slot_of "$data")") || record="(the record does not dump)"
      grep -qxF "$record" "$work/intended" && equal=1
      [[ -n "$previous" && "$record" != "$previous" ]] && changed=1
      previous=$record
    fi
    [[ $whole -eq 1 && $equal -eq 1 ]] || echo "lane $lane kill $i: whole=$whole equal=$equal" \
      >>"$work/problems"
    echo "$whole $equal $changed $midwrite" >>"$work/figures$lane"
  done
}

touch "$work/problems"
for ((lane = 0; lane < lanes; ++lane)); do
  share=$((kills / lanes + (lane < kills % lanes ? 1 : 0)))
  # The shell's own word on each killed game is noise here; the figures say what happened.
  [[ $share -gt 0 ]] && run_lane "$lane" "$share" 2>/dev/null &
done
wait

cat "$work"/figures* | awk -v problems="$(wc -l <"$work/problems")" '
  { n++; whole += $1; equal += $2; changed += $3; midwrite += $4 }
  END {
    printf "kills: %d\nwhole records: %d\nrecords equal to an intended one: %d\n", n, whole, equal
    printf "kills that found the slot changed since the kill before: %d\n", changed
    printf "kills that caught a save halfway (a temporary file left): %d\n", midwrite
    printf "failures: %d\n", n - equal
  }'
done_kills=$(cat "$work"/figures* 2>/dev/null | wc -l)
if [[ $done_kills -ne $kills ]]; then
  echo "kill-test: only $done_kills of $kills kills were made; a lane stopped early" >&2
  exit 1
fi
if [[ -s "$work/problems" ]]; then
  echo "problems:" >&2
  head -40 "$work/problems" >&2
  exit 1
fi
