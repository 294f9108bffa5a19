#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "app/SdlDeleter.h"
#include "platform/math/Vector2.h"
#include "platform/storage/Result.h"

namespace anvil {

// The game's window and the SDL renderer that draws into it. A windowed run gets a resizable,
// high-DPI aware window with an accelerated renderer (software when none is available); a
// headless run gets a hidden offscreen window with the software renderer. The renderer and
// the input translator ask it for the current sizes every frame.
class Window {
 public:
  struct Options {
    int width = 1280;
    int height = 720;
    bool headless = false;
    std::string title = "Anvilheart";
  };

  static Result<std::unique_ptr<Window>> Open(const Options& options);

  // Sizes: the drawable in pixels, the window in the points pointer events use.
  Vector2 PixelSize() const;
  Vector2 PointSize() const;

  SDL_Window* sdlWindow() const { return window_.get(); }
  SDL_Renderer* sdlRenderer() const { return renderer_.get(); }
  bool software() const { return software_; }

 private:
  Window(WindowPtr window, RendererPtr renderer, bool software)
      : window_(std::move(window)), renderer_(std::move(renderer)), software_(software) {}

  WindowPtr window_;
  RendererPtr renderer_;
  bool software_;
};

}  // namespace anvil
