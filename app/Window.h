#pragma once

#include <SDL.h>

#include <memory>
#include <optional>
#include <string>

#include "app/RendererKind.h"
#include "app/SdlDeleter.h"
#include "app/WindowPlacement.h"
#include "platform/math/Vector2.h"
#include "platform/storage/Result.h"

namespace anvil {

// The game's window and the SDL renderer that draws into it. A windowed run gets a resizable,
// high-DPI aware window with an accelerated renderer (software when none is available, or when
// the "accelerated" one is an OpenGL driver drawing on the processor and the player did not
// name it); a headless run gets a hidden offscreen window with the software renderer. What the
// renderer is, is read back from SDL. The renderer and the input translator ask it for the
// current sizes every frame; the frame loop asks it for the display's refresh rate.
class Window {
 public:
  struct Options {
    int width = 1280;
    int height = 720;
    bool headless = false;
    std::string title = "Anvilheart";
    // Where the window was last (kept only while it still lies on a display) and whether it
    // opens fullscreen; a headless window ignores both.
    std::optional<int> x = std::nullopt;
    std::optional<int> y = std::nullopt;
    bool fullscreen = false;
  };

  static Result<std::unique_ptr<Window>> Open(const Options& options);

  // Sizes: the drawable in pixels, the window in the points pointer events use.
  Vector2 PixelSize() const;
  Vector2 PointSize() const;

  SDL_Window* sdlWindow() const { return window_.get(); }
  SDL_Renderer* sdlRenderer() const { return renderer_.get(); }
  // What the renderer really is; software() when SDL draws it with its own software renderer.
  const RendererKind& rendererKind() const { return kind_; }
  bool software() const { return kind_.software; }
  // Whether the processor draws the frames: SDL's software renderer or an OpenGL driver that
  // runs on the processor (the player named it).
  bool drawnOnProcessor() const { return kind_.software || kind_.softwareGl(); }
  // The refresh rate of the display the window is on, in Hz; 0 when the display does not say.
  int RefreshRate() const;

  // Fullscreen (on the desktop's own resolution) and back; where the window is, with its
  // windowed size and position while it is fullscreen.
  void ToggleFullscreen();
  bool fullscreen() const;
  WindowPlacement Placement() const;

 private:
  Window(WindowPtr window, RendererPtr renderer, RendererKind kind)
      : window_(std::move(window)), renderer_(std::move(renderer)), kind_(std::move(kind)) {}

  WindowPtr window_;
  RendererPtr renderer_;
  RendererKind kind_;
  SDL_Rect windowed_{0, 0, 0, 0};  // the window's place before it went fullscreen
};

}  // namespace anvil
