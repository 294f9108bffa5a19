#!/usr/bin/env bash
# Tests of scripts/check-layers.sh on small source trees built in a temporary folder. The base
# tree follows every layer rule, holds the game manager's permitted cycle and a few commented-out
# wrong includes; each planted case adds ONE wrong include to it and expects the check to fail
# naming that include's file and line. tests/CMakeLists.txt registers one CTest test per case.
#
# Usage: check_layers_test.sh --list                 the case names, one a line
#        check_layers_test.sh CHECK_SCRIPT CASE      runs one case against CHECK_SCRIPT
set -euo pipefail

# name | the file that gets the wrong include (made if missing) | the include | what the report says
planted_cases() {
  cat <<'EOF'
platform_includes_core|platform/engine/Engine.h|#include "core/GameManager.h"|is the bottom layer
platform_relative_include|platform/ui/Widget.h|#include "../../core/Noti.h"|(core/Noti.h): platform/
platform_includes_sdl|platform/audio/Mixer.cpp|#include <SDL_mixer.h>|uses SDL
items_includes_scenes|items/ItemManager.cpp|#include "scenes/GameSceneBuilder.h"|below scenes/
core_includes_sdl|core/Clock.cpp|  #  include "SDL.h"|uses SDL
scenes_includes_app|scenes/windows/InventoryWindow.cpp|#include "app/Renderer.h"|below the front end
core_items_cycle|core/DataController.cpp|#include "items/ItemManager.h"|core -> items -> core
save_core_cycle|core/save/PlayerData.cpp|#include "core/Noti.h"|core/save -> core -> core/save
hub_header_includes_feature|core/GameManager.h|#include "shop/VendorManager.h"|forward-declares
EOF
}

other_cases() {
  echo clean_tree_with_hub_cycle
  echo bad_root
}

# Writes FILE under the tree with the given lines.
put() {
  local file=$1
  shift
  mkdir -p "$(dirname "$tree/$file")"
  printf '%s\n' "$@" >"$tree/$file"
}

# The clean tree: platform at the bottom, the player record and the catalogue data on it, the
# game manager hub, items and a shop feature, the scene builders and the front end.
make_base_tree() {
  put platform/math/Vector2.h '#pragma once' 'struct Vector2 { float x, y; };'
  put platform/engine/Engine.h '#pragma once' '#include <vector>' \
    '#include "platform/math/Vector2.h"'
  put platform/ui/Widget.h '#pragma once' '#include "../math/Vector2.h"' '#include "Button.h"'
  put platform/ui/Button.h '#pragma once'
  put platform/audio/Mixer.cpp \
    '// The front end plays the sounds; the mixer here only keeps the volumes.' \
    '// #include <SDL_mixer.h>' \
    '/* The old mixer played through SDL itself:' \
    '#include <SDL_mixer.h>' \
    '*/' \
    '#if 0' \
    '#include "core/GameManager.h"' \
    '#endif' \
    'const char* kPattern = "/* not a comment";' \
    'const char* kHelp = R"(Turns the volumes up and down.' \
    '#include <SDL_mixer.h> is for the front end.)";' \
    '#include "platform/engine/Engine.h"'
  put core/save/PlayerData.h '#pragma once' '#include <string>' '#include "platform/math/Vector2.h"'
  put core/Noti.h '#pragma once'
  put core/GameManager.h '#pragma once' '#include "core/Noti.h"' \
    '#include "core/save/PlayerData.h"' '#include "platform/engine/Engine.h"' \
    'class ItemManager;' 'class VendorManager;'
  put core/GameManager.cpp '#include "core/GameManager.h"' '#include "items/ItemManager.h"' \
    '#include "shop/VendorManager.h"'
  put core/GameManagerItems.cpp '#include "core/GameManager.h"' '#include "items/ItemManager.h"'
  put core/DataController.cpp '#include "core/save/PlayerData.h"' \
    '#include "items/catalogue/Catalogue.h"'
  put items/catalogue/Catalogue.h '#pragma once' '#include "platform/engine/Engine.h"'
  put items/ItemManager.h '#pragma once' '#include "items/catalogue/Catalogue.h"'
  put items/ItemManager.cpp '#include "items/ItemManager.h"' '#include "core/GameManager.h"' \
    '// #include "scenes/GameSceneBuilder.h"' '// The price sheets live in content/*.xml.'
  put shop/VendorManager.h '#pragma once' '#include "items/ItemManager.h"'
  put shop/VendorManager.cpp '#include "shop/VendorManager.h"' '#include "core/GameManager.h"'
  put scenes/GameSceneBuilder.h '#pragma once' '#include "core/GameManager.h"'
  put scenes/GameSceneBuilder.cpp '#include "scenes/GameSceneBuilder.h"' \
    '#include "shop/VendorManager.h"' '#include "items/ItemManager.h"'
  put scenes/windows/InventoryWindow.cpp '#include "scenes/GameSceneBuilder.h"'
  put app/Renderer.h '#pragma once' '#include <SDL.h>' '#include "platform/ui/Widget.h"'
  put app/Main.cpp '#include "app/Renderer.h"' '#include "scenes/GameSceneBuilder.h"'
}

fail() {
  echo "FAIL ($name): $*"
  echo "--- check-layers output (exit $status):"
  printf '%s\n' "$output"
  exit 1
}

run_check() {
  status=0
  output=$(bash "$check" "$@" 2>&1) || status=$?
}

if [[ ${1-} == --list ]]; then
  planted_cases | cut -d"|" -f1 | sed "s/^/planted_/"
  other_cases
  exit 0
fi
if (($# != 2)); then
  echo "usage: check_layers_test.sh --list | CHECK_SCRIPT CASE" >&2
  exit 2
fi
check=$1
name=$2
[[ -f $check ]] || { echo "check_layers_test: no check script at '$check'" >&2; exit 2; }

tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
make_base_tree

case $name in
  clean_tree_with_hub_cycle)
    run_check "$tree"
    ((status == 0)) || fail "expected exit 0 on the clean tree"
    files=$(find "$tree" -name '*.h' -o -name '*.cpp' | wc -l)
    grep -q "^check-layers: every include in $files files follows the layers\$" <<<"$output" ||
      fail "expected the clean summary over all $files files"
    ;;
  bad_root)
    run_check "$tree/no-such-folder"
    ((status == 2)) || fail "expected exit 2 for a missing source root"
    grep -q "no-such-folder" <<<"$output" || fail "expected the missing folder to be named"
    mkdir "$tree/empty"
    run_check "$tree/empty"
    ((status == 2)) || fail "expected exit 2 for a folder without source folders"
    run_check "$tree" "$tree"
    ((status == 2)) || fail "expected exit 2 for two source roots"
    ;;
  planted_*)
    row=$(planted_cases | grep "^${name#planted_}|") || {
      echo "check_layers_test: no case named '$name'" >&2
      exit 2
    }
    IFS="|" read -r _ file include says <<<"$row"
    mkdir -p "$(dirname "$tree/$file")"
    printf '%s\n' "$include" >>"$tree/$file"
    line=$(wc -l <"$tree/$file")
    run_check "$tree"
    ((status == 1)) || fail "expected exit 1 for the planted include"
    grep -qF "$file:$line" <<<"$output" || fail "expected the planted include $file:$line named"
    grep -qF "$says" <<<"$output" || fail "expected the report to say '$says'"
    grep -q "^check-layers: 1 layer violation in " <<<"$output" ||
      fail "expected exactly one violation in the summary"
    ;;
  *)
    echo "check_layers_test: no case named '$name'" >&2
    exit 2
    ;;
esac
echo "ok ($name)"
