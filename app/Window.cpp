#include "app/Window.h"

#include <spdlog/spdlog.h>

namespace anvil {

namespace {

Uint32 WindowFlags(bool headless) {
  const Uint32 shared = SDL_WINDOW_ALLOW_HIGHDPI;
  return headless ? shared | SDL_WINDOW_HIDDEN : shared | SDL_WINDOW_RESIZABLE;
}

RendererPtr SoftwareRenderer(SDL_Window* window) {
  return RendererPtr(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
}

// Whether the player named a renderer (SDL_RENDER_DRIVER): then that one is kept as it is.
bool RendererNamed() {
  const char* named = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  return named && *named;
}

// A windowed run asks for an accelerated renderer and then looks at what it got: a software
// OpenGL driver draws every frame on the processor at many times the cost of our own software
// path, so unless the player named it, it is swapped for the software renderer.
RendererPtr CreateRenderer(SDL_Window* window, bool headless) {
  if (headless) return SoftwareRenderer(window);
  RendererPtr accelerated(
      SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
  if (!accelerated) {
    spdlog::warn("no accelerated renderer ({}); drawing in software", SDL_GetError());
    return SoftwareRenderer(window);
  }
  const RendererKind kind = RendererKind::Of(accelerated.get());
  if (kind.softwareGl() && !RendererNamed()) {
    spdlog::info("{} draws on the processor; the game's own software drawing is used instead",
                 kind.Describe());
    accelerated.reset();
    return SoftwareRenderer(window);
  }
  return accelerated;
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
  RendererPtr renderer = CreateRenderer(window.get(), options.headless);
  if (!renderer) {
    return Outcome::Error(std::string("no renderer for the window: ") + SDL_GetError());
  }
  SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
  SDL_SetWindowMinimumSize(window.get(), 320, 180);
  RendererKind kind = RendererKind::Of(renderer.get());
  spdlog::info("drawing with the {} renderer", kind.Describe());
  return std::unique_ptr<Window>(
      new Window(std::move(window), std::move(renderer), std::move(kind)));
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

int Window::RefreshRate() const {
  SDL_DisplayMode mode{};
  if (SDL_GetWindowDisplayMode(window_.get(), &mode) != 0 || mode.refresh_rate <= 0) return 0;
  return mode.refresh_rate;
}

}  // namespace anvil
