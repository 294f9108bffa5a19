#pragma once

#include <SDL.h>

#include <string_view>

namespace anvil {

// How old the pixels in a renderer's back buffer are when a frame begins, counted in frames
// shown: 1 when it still holds the last frame shown, 0 when nothing can be said of it. An
// accelerated renderer that paints into a canvas then shows only what changed since the frame
// the back buffer holds, instead of copying the whole canvas for every frame (on a processor-drawn
// OpenGL driver that copy costs more than drawing the change). Used by the renderer.
class BackBufferAge {
 public:
  // For a live renderer.
  static int Of(SDL_Renderer* renderer);
  // By SDL's video driver and renderer names: SDL's offscreen driver draws OpenGL into a pixel
  // buffer, which showing a frame leaves as it is, so it always holds the last frame shown.
  // Every other window's back buffer is taken as unknown.
  static int For(std::string_view videoDriver, std::string_view rendererName);
};

}  // namespace anvil
