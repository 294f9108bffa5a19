#!/usr/bin/env bash
# Packs the game of a configured and built folder as a Debian package and checks it: the files a
# player needs are in it (the game, its content, the desktop entry, the icon, the metainfo), the
# libraries and fonts it needs are declared, and the packed game runs from an unpacked copy:
# `--version`, and a headless frame drawn from the packed content, not from the source tree.
# With --quick (the test suite's smoke run) the libraries are not worked out from the binary,
# which takes half a minute on a debug build, and only the fonts are looked for in Depends.
# Usage: scripts/check-package.sh [--quick] BUILD_DIR
set -euo pipefail
quick=()
if [[ ${1:-} == --quick ]]; then
  quick=(-D CPACK_DEBIAN_PACKAGE_SHLIBDEPS=OFF)
  shift
fi
build=$(realpath "${1:?usage: check-package.sh [--quick] BUILD_DIR}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "check-package: $*" >&2; exit 1; }

# Stripped and lightly compressed, so a test build's large binary packs in seconds; what the
# package holds and declares is the same as scripts/package-deb.sh packs.
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" -D CPACK_STRIP_FILES=ON \
  -D CPACK_DEBIAN_COMPRESSION_TYPE=gzip "${quick[@]}" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack failed"; }
debs=("$work"/anvilheart_*.deb)
[[ -f ${debs[0]} ]] || fail "no package was written"
deb=${debs[0]}
echo "check-package: built $(basename "$deb")"
dpkg-deb -c "$deb" | awk '{print $NF}' >"$work/files"
for file in ./usr/bin/anvilheart \
  ./usr/share/anvilheart/content/lang/en/ui.json \
  ./usr/share/anvilheart/content/catalogue/weapons.json \
  ./usr/share/applications/anvilheart.desktop \
  ./usr/share/icons/hicolor/scalable/apps/anvilheart.svg \
  ./usr/share/metainfo/io.anvilheart.Anvilheart.metainfo.xml; do
  grep -qxF "$file" "$work/files" || fail "the package lacks $file"
done
echo "check-package: $(wc -l <"$work/files") entries, the game, its content, desktop entry, icon and metainfo among them"
depends=$(dpkg-deb -f "$deb" Depends)
needs=(fonts-dejavu-core fonts-noto-cjk)
((${#quick[@]})) || needs+=(libsdl2-2.0-0 libsdl2-ttf-2.0-0 libsdl2-image-2.0-0 libsdl2-mixer-2.0-0)
for needed in "${needs[@]}"; do
  [[ $depends == *"$needed"* ]] || fail "Depends does not name $needed: $depends"
done
echo "check-package: Depends: $depends"

dpkg-deb -x "$deb" "$work/root"
game="$work/root/usr/bin/anvilheart"
"$game" --version | grep -q '^anvilheart ' || fail "--version printed no version"
mkdir -p "$work/data"
SDL_AUDIODRIVER=dummy "$game" --headless --data-dir "$work/data" --frames 3 \
  --screenshot "$work/frame.png" >"$work/run.log" 2>&1 || { cat "$work/run.log" >&2; fail "the packed game failed"; }
grep -qF "from $work/root/usr/share/anvilheart/content" "$work/run.log" ||
  { cat "$work/run.log" >&2; fail "the packed game did not read its packed content"; }
[[ -s $work/frame.png ]] || fail "the packed game drew no frame"
echo "check-package: the packed game runs and draws from its packed content"
