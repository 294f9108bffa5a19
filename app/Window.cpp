#include "app/Window.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <string_view>

namespace anvil {

namespace {

Uint32 WindowFlags(bool headless) {
  const Uint32 shared = SDL_WINDOW_ALLOW_HIGHDPI;
  return headless ? shared | SDL_WINDOW_HIDDEN : shared | SDL_WINDOW_RESIZABLE;
}

// Our software drawing hands each finished frame to the window's own pixels. Where the video
// driver has them (X11, offscreen, dummy) they are shown as they are; otherwise SDL would show
// every frame through an OpenGL texture, which on a processor-drawn OpenGL driver costs more
// than drawing the frame did. A player's own setting of the hint stands.
void ShowFramesWithoutOpenGl() {
  if (const char* set = SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION); set && *set) return;
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver) return;
  const std::string_view name(driver);
  if (name == "x11" || name == "offscreen" || name == "dummy") {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
}

RendererPtr SoftwareRenderer(SDL_Window* window) {
  ShowFramesWithoutOpenGl();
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
  if (const char* named = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
      named && std::string_view(named) == "software") {
    ShowFramesWithoutOpenGl();
  }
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

// Whether enough of a window at `rect` lies on one of the displays to be found and dragged.
bool OnADisplay(const SDL_Rect& rect) {
  constexpr int kGrip = 64;
  for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
    SDL_Rect bounds{};
    SDL_Rect shared{};
    if (SDL_GetDisplayBounds(display, &bounds) == 0 && SDL_IntersectRect(&rect, &bounds, &shared) &&
        shared.w >= kGrip && shared.h >= kGrip) {
      return true;
    }
  }
  return false;
}

}  // namespace

Result<std::unique_ptr<Window>> Window::Open(const Options& options) {
  using Outcome = Result<std::unique_ptr<Window>>;
  if (options.width < 1 || options.height < 1) {
    return Outcome::Error("the window size must be at least 1×1 pixels");
  }
  const bool placed = !options.headless && options.x && options.y &&
                      OnADisplay({*options.x, *options.y, options.width, options.height});
  WindowPtr window(SDL_CreateWindow(options.title.c_str(),
                                    placed ? *options.x : SDL_WINDOWPOS_CENTERED,
                                    placed ? *options.y : SDL_WINDOWPOS_CENTERED, options.width,
                                    options.height, WindowFlags(options.headless)));
  if (!window) return Outcome::Error(std::string("the window did not open: ") + SDL_GetError());
  RendererPtr renderer = CreateRenderer(window.get(), options.headless);
  if (!renderer) {
    return Outcome::Error(std::string("no renderer for the window: ") + SDL_GetError());
  }
  SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
  SDL_SetWindowMinimumSize(window.get(), 320, 180);
  RendererKind kind = RendererKind::Of(renderer.get());
  spdlog::info("drawing with the {} renderer", kind.Describe());
  std::unique_ptr<Window> opened(
      new Window(std::move(window), std::move(renderer), std::move(kind)));
  if (options.fullscreen && !options.headless) opened->ToggleFullscreen();
  return opened;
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

bool Window::fullscreen() const {
  return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void Window::ToggleFullscreen() {
  const bool leaving = fullscreen();
  if (!leaving) {
    SDL_GetWindowPosition(window_.get(), &windowed_.x, &windowed_.y);
    SDL_GetWindowSize(window_.get(), &windowed_.w, &windowed_.h);
  }
  if (SDL_SetWindowFullscreen(window_.get(), leaving ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
    spdlog::warn("the window could not {} fullscreen: {}", leaving ? "leave" : "go",
                 SDL_GetError());
  }
}

WindowPlacement Window::Placement() const {
  SDL_Rect rect = windowed_;
  const bool full = fullscreen();
  if (!full || rect.w <= 0) {
    SDL_GetWindowPosition(window_.get(), &rect.x, &rect.y);
    SDL_GetWindowSize(window_.get(), &rect.w, &rect.h);
  }
  return {.width = std::clamp(rect.w, WindowPlacement::kMinSide, WindowPlacement::kMaxSide),
          .height = std::clamp(rect.h, WindowPlacement::kMinSide, WindowPlacement::kMaxSide),
          .x = rect.x,
          .y = rect.y,
          .fullscreen = full};
}

int Window::RefreshRate() const {
  SDL_DisplayMode mode{};
  if (SDL_GetWindowDisplayMode(window_.get(), &mode) != 0 || mode.refresh_rate <= 0) return 0;
  return mode.refresh_rate;
}

}  // namespace anvil
