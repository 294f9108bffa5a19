#!/usr/bin/env bash
# Kills the real game, headless, with SIGKILL at random moments while a play script goes
# through every save event the shop has, over and over, and checks after every kill that the
# saved-game slot holds a whole record equal to one the game meant to write.
#
# What the game meant to write is read from its own log: the slot announces each record it
# writes by its size and POSIX checksum ("writing saved game ...: N bytes, checksum C") and
# says when it is on the disk ("saved game ... written"). After a kill the slot must hold the
# last record whose write was reported, or the record being written when the kill fell (or,
# with none written yet, the record the run started from); `cksum` names the slot's bytes the
# same way. A torn, stale or unknown record fails.
#
# The kills alternate between two kinds of run. A fresh run starts from the kill test's record
# (tools/kill-test/start-record.json, with --seed 1) and plays tools/kill-test: the quit
# question, a store purchase, both grid purchases, a skill reset, a quest claim (saved with the
# next save), the enchanting table and an order's delivery, then rounds of enchanting, store
# purchases, skill resets and the quit question. A resumed run starts from whatever the kill
# before left in the data folder (its slot and any temporary file) and saves again and again
# through the quit question and the store.
#
# Usage: scripts/kill-test.sh [KILLS] [BUILD_DIR] [LANES] [LATEST] [REHEARSE]
#   KILLS      how many kills in all (default 1000)
#   BUILD_DIR  a build folder holding app/anvilheart and tools/anvilheart-save
#              (default: build/release, built first)
#   LANES      how many games are killed side by side, each in a data folder of its own
#              (default 4)
#   LATEST     the latest moment of a kill after the game starts, in milliseconds; each kill
#              falls at random between 50 ms and it (default 6000, past the opening on a
#              release build; a build with sanitizers plays slower)
#   REHEARSE   1 (the default) to play the opening through once before the kills and check
#              that it makes every save it names and that each event shows in the record; 0
#              to leave that out (the suite's short run, which cannot afford it)
# Prints the figures and exits 1 when any kill left a broken or unintended record.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
kills=${1:-1000}
build=${2:-}
lanes=${3:-4}
window_ms=${4:-6000}
rehearse=${5:-1}
if ! [[ "$kills" =~ ^[1-9][0-9]*$ ]] || ! [[ "$lanes" =~ ^[1-9][0-9]*$ ]]; then
  echo "kill-test: KILLS and LANES must be whole numbers of at least 1" >&2
  exit 2
fi
if ! [[ "$window_ms" =~ ^[1-9][0-9]{2,5}$ ]]; then
  echo "kill-test: LATEST must be a whole number of milliseconds from 100 to 999999" >&2
  exit 2
fi
if [[ $rehearse != 0 && $rehearse != 1 ]]; then
  echo "kill-test: REHEARSE must be 0 or 1" >&2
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
command -v cksum >/dev/null || { echo "kill-test: no cksum" >&2; exit 2; }

export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
started=$SECONDS
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
kit="$root/tools/kill-test"
slot_of() { echo "$1/saves/MY_SAVE_GAME.sav"; }
# A record named as the game's log names it: "CHECKSUM SIZE".
record_of() { cksum <"$1" | awk '{ print $1 " " $2 }'; }

# The play scripts. "ENCHANT SLOT" and "ROUND" in the opening stand for the two rounds.
expand() {
  local line
  while IFS= read -r line; do
    case "$line" in
      "ENCHANT "*) sed "s/PIECE/${line#ENCHANT }/" "$kit/enchant-round.script" ;;
      ROUND) cat "$kit/round.script" ;;
      *) printf '%s\n' "$line" ;;
    esac
  done <"$1"
}
expand "$kit/opening.script" >"$work/opening.script"
{
  cat "$work/opening.script"
  for piece in Slot_1_10 Slot_1_11 Slot_1_12 Slot_1_13 Slot_1_14; do
    sed "s/PIECE/$piece/" "$kit/enchant-round.script"
    cat "$kit/round.script"
  done
  for _ in $(seq 40); do cat "$kit/round.script"; done
} >"$work/play.script"
{
  printf 'wait 0.3\n'
  for _ in $(seq 200); do
    printf 'key escape\nwait 0.05\nclick-object Button_1\nwait 0.05\n'
    printf 'click-object Button_Vendor\nwait 0.3\nclick-object Button_Store\nwait 0.2\n'
    printf 'click-object Product_1_Gold\nwait 0.2\nclick-object Button_0\nwait 0.2\n'
    printf 'click-object Button_Ok\nwait 0.1\nclick-object Button_StoreBack\nwait 0.2\n'
    printf 'click-object Button_CloseShop\nwait 0.3\nkey escape\nwait 0.3\n'
  done
} >"$work/resume.script"
# The saves the opening makes, in order, named by the event that makes each.
opening_saves=(quit store grid grid reset quit enchant store store store reset quit delivery)
enchant_round_saves=(enchant store store store reset quit)

# A data folder where the game has been started once, its consent screen accepted, the
# notices answered and the tutorials seen (tools/accepted-preferences.json), and the rating
# question refused (it is asked only until answered). Every fresh run starts from a copy of it
# holding the start record.
printf 'wait 0.8\nclick-object Button_2\nwait 0.3\n' >"$work/settle.script"
mkdir -p "$work/settled/saves"
cp "$root/tools/accepted-preferences.json" "$work/settled/preferences.json"
"$game" --headless --seed 1 --data-dir "$work/settled" --script "$work/settle.script" \
  >"$work/settled.log" 2>&1 \
  || { echo "kill-test: the first start failed" >&2; cat "$work/settled.log" >&2; exit 1; }
"$tool" build "$kit/start-record.json" "$work/start.sav"
fresh_data() {
  rm -rf "$1"
  cp -R "$work/settled" "$1"
  cp "$work/start.sav" "$(slot_of "$1")"
}

# The log of a run as one line per slot write: "w CHECKSUM SIZE" when it is announced, "c"
# when it is on the disk.
writes_in() {
  local slot="saved game 'MY_SAVE_GAME'"
  sed -nE -e "s/.*writing $slot: ([0-9]+) bytes, checksum ([0-9]+)\$/w \\2 \\1/p" \
    -e "s/.*$slot written\$/c/p" "$1"
}

# The opening, played to its end once without a kill: it must make every save it names, each
# event must show in the record, and the slot must hold the last record written.
rehearse() {
  fresh_data "$work/rehearsal"
  "$game" --headless --seed 1 --data-dir "$work/rehearsal" --script "$work/opening.script" \
    >"$work/rehearsal.log" 2>&1 \
    || { echo "kill-test: the opening did not play through" >&2; tail -5 "$work/rehearsal.log" >&2
         exit 1; }
  local made last
  made=$(writes_in "$work/rehearsal.log" | grep -c '^c$' || true)
  if [[ $made -ne ${#opening_saves[@]} ]]; then
    echo "kill-test: the opening made $made saves where it names ${#opening_saves[@]}" \
      "(${opening_saves[*]}); the play no longer goes through every save event" >&2
    exit 1
  fi
  # Both grids bought, quest 6 claimed, the skills reset, a piece enchanted to +1 and the iron
  # buckler (item 295) delivered.
  local flat fact
  flat=$("$tool" dump "$(slot_of "$work/rehearsal")" | tr -d ' \n')
  for fact in '"purchase_Inventory1":true' '"purchase_Inventory2":true' \
    '"quest":[false,false,false,false,false,false,true' \
    '"itemID":110,"itemAmount":1,"itemGrade":0,"itemEnchant":1' \
    '"skillSet":[0,0,0,0,0,0,0,0,0,0]'; do
    if [[ $flat != *"$fact"* ]]; then
      echo "kill-test: after the opening the record lacks $fact" >&2
      exit 1
    fi
  done
  if [[ $flat == *'"itemID":295,'* ]]; then
    echo "kill-test: the opening delivered no order" >&2
    exit 1
  fi
  last=$(writes_in "$work/rehearsal.log" | awk '$1 == "w" { r = $2 " " $3 } END { print r }')
  if [[ $(record_of "$(slot_of "$work/rehearsal")") != "$last" ]]; then
    echo "kill-test: the slot does not hold the last record the game wrote" >&2
    exit 1
  fi
}
if [[ $rehearse == 1 ]]; then rehearse; fi

# The event whose save was the last one on the disk after `written` saves of a fresh run.
event_after() {
  local written=$1
  if ((written == 0)); then echo "(none)"; return; fi
  local at=$((written - 1))
  if ((at < ${#opening_saves[@]})); then echo "${opening_saves[at]}"; return; fi
  at=$((at - ${#opening_saves[@]}))
  if ((at < 5 * ${#enchant_round_saves[@]})); then
    echo "${enchant_round_saves[at % ${#enchant_round_saves[@]}]}"
    return
  fi
  at=$((at - 5 * ${#enchant_round_saves[@]}))
  echo "${enchant_round_saves[1 + at % (${#enchant_round_saves[@]} - 1)]}"
}

# One lane: a data folder of its own, killed again and again; one line of figures per kill:
# "whole equal midwrite cut kind event".
run_lane() {
  local lane=$1 count=$2 data="$work/lane$1" i
  for ((i = 0; i < count; ++i)); do
    local kind=fresh script="$work/play.script"
    if ((i % 2 == 0)); then
      fresh_data "$data"
    else
      kind=resumed
      script="$work/resume.script"
    fi
    local before temporaries
    before=$(record_of "$(slot_of "$data")")
    temporaries=$(compgen -G "$data/saves/.MY_SAVE_GAME.sav.tmp-*" || true)
    "$game" --headless --seed 1 --data-dir "$data" --script "$script" >"$data.log" 2>&1 &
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
      echo "lane $lane kill $i ($kind): the game ended by itself ($status)" >>"$work/problems"
      tail -5 "$data.log" >>"$work/problems"
    fi
    # What the slot may hold: the last record written, or the one announced after it.
    local committed=$before pending="" written=0 mark crc size
    while read -r mark crc size; do
      if [[ $mark == w ]]; then
        pending="$crc $size"
      else
        committed=$pending
        pending=""
        written=$((written + 1))
      fi
    done < <(writes_in "$data.log")
    local whole=0 equal=0 cut=0 found
    [[ -n $pending ]] && cut=1
    if "$tool" check "$(slot_of "$data")" >/dev/null 2>>"$work/problems"; then whole=1; fi
    found=$(record_of "$(slot_of "$data")")
    [[ $found == "$committed" || (-n $pending && $found == "$pending") ]] && equal=1
    if [[ $whole -ne 1 || $equal -ne 1 ]]; then
      echo "lane $lane kill $i ($kind): whole=$whole equal=$equal: the slot holds [$found]," \
        "the last record written [$committed], the one being written [$pending]" >>"$work/problems"
    fi
    local event=resumed
    [[ $kind == fresh ]] && event=$(event_after "$written")
    echo "$whole $equal $midwrite $cut $kind $event" >>"$work/figures$lane"
  done
}

touch "$work/problems"
for ((lane = 0; lane < lanes; ++lane)); do
  share=$((kills / lanes + (lane < kills % lanes ? 1 : 0)))
  # The shell's own word on each killed game is noise here; the figures say what happened.
  [[ $share -gt 0 ]] && run_lane "$lane" "$share" 2>/dev/null &
done
wait

cat "$work"/figures* | awk -v seconds=$((SECONDS - started)) '
  { n++; whole += $1; equal += $2; midwrite += $3; cut += $4; kinds[$5]++
    if ($5 == "fresh") events[$6]++ }
  END {
    printf "kills: %d (fresh runs %d, resumed runs %d)\n", n, kinds["fresh"], kinds["resumed"]
    printf "whole records: %d\nrecords equal to an intended one: %d\n", whole, equal
    printf "failures: %d\n", n - equal
    printf "kills that caught a save halfway (a temporary file left): %d\n", midwrite
    printf "kills between a record announced and its write reported: %d\n", cut
    printf "fresh runs by the last save on the disk when killed:"
    for (e in events) printf " %s %d,", e, events[e]
    printf "\nwall time: %d s\n", seconds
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
