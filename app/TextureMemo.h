#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>

namespace anvil {

// What a drawer keeps of the picture it drew a component with last: the name, the size and the
// texture the texture cache gave for them. A component drawn with the same picture at the same
// size frame after frame (nearly every one) gets its texture back from here without the cache
// looking the name up; what the cache let go since makes the memo stale. Filled and read only
// by the texture cache; kept by the scene renderer per component drawn.
struct TextureMemo {
  std::string resource;
  int width = 0;
  int height = 0;
  int flip = SDL_FLIP_NONE;
  SDL_Texture* texture = nullptr;  // none: nothing kept
  std::uint64_t evictions = 0;     // the cache's evictions when the texture was kept
  bool naturalKnown = false;       // the picture's own size, found for `resource`
  SDL_Point natural{0, 0};
};

}  // namespace anvil
