#!/usr/bin/env bash
# Fuzzes one target with libFuzzer for a number of seconds and reports what the run did.
#
#   scripts/fuzz.sh TARGET SECONDS [extra libFuzzer flags...]
#   scripts/fuzz.sh --list
#
# TARGET is a folder name under tests/fuzz/corpus (record_bytes, record_base64, preferences,
# catalogue_list, language_table, price_sheet, scene_values, sound_manifest, play_script).
# The targets are built with clang, libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer
# in build/fuzz (scripts/setup.sh installs clang and its runtime). The run works on a copy of
# the seed corpus in build/fuzz/corpus/TARGET, so the seeds in the repository stay as they are;
# a crashing input is written to build/fuzz/crashes/TARGET. Exit status: 0 when the run found
# nothing, 1 when it found a crash, 2 for a usage error.
set -euo pipefail
cd "$(dirname "$0")/.."

corpus_root=tests/fuzz/corpus
targets=$(ls "$corpus_root")

usage() {
  echo "usage: scripts/fuzz.sh TARGET SECONDS [libFuzzer flags...]" >&2
  echo "targets: $(echo $targets)" >&2
  exit 2
}

if [[ ${1:-} == --list ]]; then
  echo $targets
  exit 0
fi
(($# >= 2)) || usage
target=$1
seconds=$2
shift 2
[[ -d $corpus_root/$target ]] || { echo "fuzz: no target '$target'" >&2; usage; }
[[ $seconds =~ ^[1-9][0-9]*$ ]] || { echo "fuzz: SECONDS must be a whole number of at least 1, not '$seconds'" >&2; usage; }
command -v clang++ >/dev/null || { echo "fuzz: clang++ is missing; run scripts/setup.sh" >&2; exit 2; }

build=build/fuzz
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DANVILHEART_FUZZ=ON -DANVILHEART_BUILD_APP=OFF -DANVILHEART_BUILD_TESTS=OFF \
  -DANVILHEART_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --target "fuzz_$target" -j 4 >/dev/null

work="$build/corpus/$target"
crashes="$build/crashes/$target"
mkdir -p "$work" "$crashes"
cp -n "$corpus_root/$target"/* "$work"/ 2>/dev/null || true
log="$build/$target.log"

status=0
ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1} "$build/tests/fuzz/fuzz_$target" "$work" \
  -max_total_time="$seconds" -print_final_stats=1 -rss_limit_mb=2048 -max_len=65536 \
  -artifact_prefix="$crashes/" "$@" >"$log" 2>&1 || status=$?

executions=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo "?")
peak=$(grep -o 'stat::peak_rss_mb: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo "?")
found=$(find "$crashes" -type f | wc -l)
took=$(grep -o 'Done [0-9]* runs in [0-9]* second' "$log" | grep -o '[0-9]* second' | grep -o '[0-9]*' || echo "$seconds")
echo "fuzz $target: $took s, $executions executions, peak memory $peak MB, $found crash file(s) in $crashes"
echo "fuzz $target: the full log is $log"
if ((status != 0)); then
  tail -30 "$log" >&2
  exit 1
fi
