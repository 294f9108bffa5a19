#!/usr/bin/env bash
# Runs the player record's serialize and deserialize benchmarks next to Mono's
# BinaryFormatter serializing the same records, and prints a table of both timings and the
# ratio. Usage: bench/record_vs_mono.sh BUILD_DIR [MONO_ITERATIONS]
# (or: cmake --build BUILD_DIR --target bench-record)
set -euo pipefail

build=${1:?usage: $0 BUILD_DIR [MONO_ITERATIONS]}
iterations=${2:-5000}
ours="$build/bench/anvilheart_bench_record"
peer="$build/mono-peer/Anvilheart.exe"
mono=${MONO:-mono}
goal=50

for needed in "$ours" "$peer"; do
  if [[ ! -f $needed ]]; then
    echo "record_vs_mono: $needed is missing; build the targets anvilheart_bench_record and" \
         "anvilheart_mono_peer first" >&2
    exit 1
  fi
done
command -v "$mono" >/dev/null || { echo "record_vs_mono: '$mono' not found" >&2; exit 1; }

# "Serialize/fresh   85.2 ns   85.1 ns   8000000" -> "Serialize/fresh 85.2"
our_times=$("$ours" --benchmark_color=false --benchmark_min_time=0.5 2>/dev/null |
            awk '$1 ~ /^(Serialize|Deserialize)\// && $3 == "ns" { print $1, $2 }')

printf '%-12s %-12s %14s %14s %12s %s\n' case operation "ours ns/op" "Mono ns/op" "Mono/ours" "goal ${goal}x"
for case in fresh entries200; do
  mono_times=$("$mono" "$peer" bench "$case" "$iterations")
  for op in serialize deserialize; do
    name="${op^}/$case"
    our=$(awk -v n="$name" '$1 == n { print $2 }' <<<"$our_times")
    theirs=$(awk -v o="$op" '$1 == o { print $2 }' <<<"$mono_times")
    if [[ -z $our || -z $theirs ]]; then
      echo "record_vs_mono: no timing for $op of $case" >&2
      exit 1
    fi
    ratio=$(awk -v a="$theirs" -v b="$our" 'BEGIN { printf "%.1f", a / b }')
    met=$(awk -v r="$ratio" -v g="$goal" 'BEGIN { print (r >= g) ? "met" : "MISSED" }')
    printf '%-12s %-12s %14s %14s %11sx %s\n' "$case" "$op" "$our" "$theirs" "$ratio" "$met"
  done
done
