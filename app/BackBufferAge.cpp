/*
 * Judges from SDL's driver and renderer names whether the back buffer keeps its pixels, answering
 * 0 when the renderer or either name cannot be had.
 */
#include "app/BackBufferAge.h"

namespace anvil {

int BackBufferAge::Of(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!renderer || !driver || SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return 0;
  return For(driver, info.name);
}

int BackBufferAge::For(std::string_view videoDriver, std::string_view rendererName) {
  return videoDriver == "offscreen" && rendererName.rfind("opengl", 0) == 0 ? 1 : 0;
}

}  // namespace anvil
