#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <memory>

namespace anvil {

// Owning handles for the SDL objects the front end keeps: each frees its object with the
// matching SDL call. Used by every class of the front end that holds an SDL resource.
struct SdlDeleter {
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
    ++texturesFreed;
  }
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  void operator()(TTF_Font* font) const { TTF_CloseFont(font); }

  // How many textures have been freed so far (drawing is on the main thread only). A new
  // texture can take a freed one's address, so the renderer, which tells frames' commands
  // apart by texture address, repaints everything after any texture went.
  static inline std::uint64_t texturesFreed = 0;
};

using WindowPtr = std::unique_ptr<SDL_Window, SdlDeleter>;
using RendererPtr = std::unique_ptr<SDL_Renderer, SdlDeleter>;
using TexturePtr = std::unique_ptr<SDL_Texture, SdlDeleter>;
using SurfacePtr = std::unique_ptr<SDL_Surface, SdlDeleter>;
using FontPtr = std::unique_ptr<TTF_Font, SdlDeleter>;

}  // namespace anvil
