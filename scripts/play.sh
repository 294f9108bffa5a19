#!/usr/bin/env bash
# Installs what is needed, builds the game and starts it. Extra arguments go to the game.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DANVILHEART_BUILD_TESTS=OFF -DANVILHEART_BUILD_BENCH=OFF
cmake --build "$root/build/release" --target anvilheart
exec "$root/build/release/app/anvilheart" "$@"
