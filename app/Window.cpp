#include "app/Window.h"

#include <spdlog/spdlog.h>

namespace anvil {

namespace {

Uint32 WindowFlags(bool headless) {
  const Uint32 shared = SDL_WINDOW_ALLOW_HIGHDPI;
  return headless ? shared | SDL_WINDOW_HIDDEN : shared | SDL_WINDOW_RESIZABLE;
}

RendererPtr CreateRenderer(SDL_Window* window, bool headless, bool& software) {
  if (!headless) {
    RendererPtr accelerated(
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    if (accelerated) {
      software = false;
      return accelerated;
    }
    spdlog::warn("no accelerated renderer ({}); drawing in software", SDL_GetError());
  }
  software = true;
  return RendererPtr(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
}

}  // namespace

Result<std::unique_ptr<Window>> Window::Open(const Options& options) {
  using Outcome = Result<std::unique_ptr<Window>>;
  if (options.width < 1 || options.height < 1) {
    return Outcome::Error("the window size must be at least 1×1 pixels");
  }
  WindowPtr window(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                    SDL_WINDOWPOS_CENTERED, options.width, options.height,
                                    WindowFlags(options.headless)));
  if (!window) return Outcome::Error(std::string("the window did not open: ") + SDL_GetError());
  bool software = true;
  RendererPtr renderer = CreateRenderer(window.get(), options.headless, software);
  if (!renderer) {
    return Outcome::Error(std::string("no renderer for the window: ") + SDL_GetError());
  }
  SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
  SDL_SetWindowMinimumSize(window.get(), 320, 180);
  return std::unique_ptr<Window>(new Window(std::move(window), std::move(renderer), software));
}

Vector2 Window::PixelSize() const {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

Vector2 Window::PointSize() const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_.get(), &width, &height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace anvil
