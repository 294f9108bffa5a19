#!/usr/bin/env bash
# Builds the game and renders, without a display and always from the same random seed (so the
# buyers and their orders are the same on every run), a screenshot of every station of the shop,
# of the inventory with an item's tooltip open, a hovered slot and a locked tab, of the
# windows and questions (the throw-away question, the options opened over a tooltip, the
# inventory with the gear beside it, the quit question over an open window), and a tour of the
# vendor and of the workstation, and the interstitial ad, from a showcase saved game and
# showcase preferences (where the ad countdown stands, and the consent given); the level-up that
# opens the expeditions, from a saved game of its own; and a new player's first start, with its
# consent screen.
# Usage: scripts/screenshots.sh [OUT_DIR] [LANG]   (default: screenshots/, en)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$(realpath -m "${1:-$root/screenshots}")
lang=${2:-en}
"$root/scripts/setup.sh"
build="$root/build/release"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DANVILHEART_BUILD_TESTS=OFF -DANVILHEART_BUILD_BENCH=OFF
cmake --build "$build" --target anvilheart anvilheart-save

data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
mkdir -p "$out" "$data/saves"
"$build/tools/anvilheart-save" build "$root/tools/screenshots/showcase-record.json" \
  "$data/saves/MY_SAVE_GAME.sav"
cp "$root/tools/screenshots/showcase-preferences.json" "$data/preferences.json"
# The shop tour runs first (it answers the start-up questions); every other tour in the folder
# follows in name order, on the same data folder.
tours=("$root/tools/screenshots/tour.script")
for script in "$root"/tools/screenshots/*.script; do
  [[ $script == "${tours[0]}" ]] || tours+=("$script")
done
# A tour with a record or preferences of its own beside it (NAME.record.json,
# NAME.preferences.json) plays on a data folder of its own, so what it changes is seen by no
# other tour: built from that record (none: a new player's), with those preferences (none: the
# showcase ones). "@NOW+SECONDS@" in such a record stands for the device's time that many
# seconds after the tour starts (an expedition's goal).
for script in "${tours[@]}"; do
  tour=$(basename "$script" .script)
  dir=$data
  own_record=${script%.script}.record.json
  own_preferences=${script%.script}.preferences.json
  if [[ -f $own_record || -f $own_preferences ]]; then
    dir="$data/own-$tour"
    mkdir -p "$dir/saves"
    if [[ -f $own_record ]]; then
      record="$dir/$tour.record.json"
      cp "$own_record" "$record"
      while [[ $(cat "$record") =~ @NOW\+([0-9]+)@ ]]; do
        when=$(date -d "+${BASH_REMATCH[1]} seconds" "+%Y-%m-%d %H:%M:%S %z")
        sed -i "s|${BASH_REMATCH[0]}|$when|" "$record"
      done
      "$build/tools/anvilheart-save" build "$record" "$dir/saves/MY_SAVE_GAME.sav"
    fi
    if [[ -f $own_preferences ]]; then
      cp "$own_preferences" "$dir/preferences.json"
    else
      cp "$root/tools/screenshots/showcase-preferences.json" "$dir/preferences.json"
    fi
  fi
  sed "s|OUT|$out|g" "$script" > "$data/$tour.script"
  SDL_AUDIODRIVER=dummy "$build/app/anvilheart" --headless --seed 1 --data-dir "$dir" --lang "$lang" \
    --script "$data/$tour.script"
done
echo "screenshots written to $out"
