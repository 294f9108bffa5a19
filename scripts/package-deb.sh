#!/usr/bin/env bash
# Builds the release game and packs it as a Debian package in OUT_DIR (default: the build
# folder). Install it with `sudo apt-get install ./anvilheart_<version>_<arch>.deb`.
# Usage: scripts/package-deb.sh [OUT_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build/package"
out=$(realpath -m "${1:-$build}")
"$root/scripts/setup.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DANVILHEART_BUILD_TESTS=OFF -DANVILHEART_BUILD_BENCH=OFF
cmake --build "$build" --target anvilheart -j 4
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out"
ls "$out"/anvilheart_*.deb
