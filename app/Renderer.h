#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "app/DrawCommand.h"
#include "app/FrameDamage.h"
#include "app/Letterbox.h"
#include "app/SdlDeleter.h"
#include "app/ShownFrames.h"
#include "app/TexturePixels.h"
#include "platform/math/Color.h"
#include "platform/math/Rect.h"

namespace anvil {

// Draws in the game's logical coordinates (1280×720, y down) onto the window's renderer,
// through the letterbox of the current frame. The scene renderer and its drawers call it for
// every rectangle, texture and clip; it knows nothing of widgets.
//
// A frame's drawing is recorded and run at EndFrame. A target that keeps its pixels between
// frames (the software renderer's window surface, or the canvas an accelerated renderer paints
// into) then repaints only where this frame's commands differ from the last frame's, which is
// what makes a busy but mostly still shop cheap to draw without a graphics card: a walker
// crossing the street repaints the walker's few bands, not the street. Everything else (the
// first frame, a new output size or background, a texture freed since the last frame,
// Invalidate) repaints all. On any target, a frame whose commands are those of the frame before
// paints nothing and is not presented, so a still screen costs no drawing at all. A canvas is
// shown by copying into the back buffer only what changed since the frame the back buffer
// still holds, where its age is known, and all of it where not.
class Renderer {
 public:
  // Where a frame is painted, and so what is kept of it for the next one.
  enum class Target {
    kBackBuffer,     // the renderer's own back buffer, lost at each present: nothing is kept
    kWindowSurface,  // the software renderer's window surface, kept as it is between frames
    // A texture of the output's size that keeps the frame; each frame shown copies into the
    // back buffer what it lacks of it (all of it, unless the back buffer's age is known). An
    // accelerated renderer (OpenGL, also when a processor draws it) keeps its frames so; where the
    // renderer has no render targets, the back buffer.
    kCanvas,
  };

  Renderer(SDL_Renderer* renderer, Target target);

  // A frame: BeginFrame refits the letterbox to the output size and starts recording; EndFrame
  // paints what changed; Present shows.
  void BeginFrame(const Color& background);
  void EndFrame();
  void Present();
  // The next frame repaints everything (after the window's pixels may have been lost).
  void Invalidate() { repaintAll_ = true; }
  // How old the back buffer's pixels are when a frame begins (BackBufferAge; 0: unknown, so a
  // canvas is copied whole). Read from the renderer when it is made.
  void SetBackBufferAge(int age) { backBufferAge_ = age; }
  // Whether the target keeps the last frame's pixels (so that the drawn frame can be read back
  // without painting it whole).
  bool keepsPixels() const { return keepsPixels_ || canvas_ != nullptr; }

  // What the last EndFrame painted.
  struct Repaint {
    bool whole = true;
    std::size_t commands = 0;  // recorded this frame
    std::size_t rects = 0;     // repainted spans (one for a whole repaint)
    long long pixels = 0;      // output pixels repainted
    long long shown = 0;       // canvas pixels copied to the back buffer to show the frame
  };
  const Repaint& lastRepaint() const { return repaint_; }
  // Whether the last EndFrame painted anything; a frame that painted nothing is not presented.
  bool painted() const { return repaint_.whole || repaint_.pixels > 0; }
  const Letterbox& letterbox() const { return letterbox_; }
  // How many output pixels one logical pixel covers this frame.
  float pixelScale() const { return letterbox_.scale(); }

  // Shapes.
  void FillRect(const Rect& logical, const Color& color);

  // Textures: stretched into `logical`, tinted (colour and alpha), turned by `degrees`
  // around the rectangle's centre (mirrored pictures come mirrored from the texture cache).
  void DrawTexture(SDL_Texture* texture, const Rect& logical, const Color& tint,
                   float degrees = 0.0f);
  // Light over what is drawn: `strength` of the texture's own colours added where it is not
  // transparent (a hovered widget lights up), or a colour added over a rectangle.
  void LightTexture(SDL_Texture* texture, const Rect& logical, float strength,
                    float degrees = 0.0f);
  void LightRect(const Rect& logical, const Color& light);
  // A part of a texture (in texture pixels).
  void DrawTexturePart(SDL_Texture* texture, const SDL_Rect& source, const Rect& logical,
                       const Color& tint);

  // A textured triangle fan around `centre` (logical), each rim point with its texture
  // coordinate; radial fills use it.
  void DrawFan(SDL_Texture* texture, Vector2 centre, Vector2 centreUv,
               const std::vector<std::pair<Vector2, Vector2>>& rim, const Color& tint);

  // Clipping: drawing is limited to the intersection of every pushed rectangle.
  void PushClip(const Rect& logical);
  void PopClip();
  // Whether a logical rectangle can show anything inside the current clip.
  bool Visible(const Rect& logical) const;

  // A new texture of `width`×`height` pixels, cleared to transparent, that `paint` draws into
  // with plain SDL calls in pixel coordinates; drawing then goes back to the window. Used to
  // compose a picture once that would otherwise take many copies every frame. Drawn in software,
  // the picture comes with its kept pixels, which its owner keeps with it.
  struct Composed {
    TexturePtr texture;
    std::unique_ptr<TexturePixels> pixels;
  };
  Composed Compose(int width, int height, const std::function<void(SDL_Renderer*)>& paint);

  // Textures without transparent pixels are copied without blending while drawn at full alpha.
  static bool IsOpaque(SDL_Texture* texture);
  // Tells the renderer what `pixels` says of `texture`; the texture's owner keeps `pixels` for
  // the texture's life.
  static void Describe(SDL_Texture* texture, const TexturePixels* pixels);

  // The drawn frame as a surface (RGBA), for screenshots and tests.
  SurfacePtr ReadPixels() const;

  SDL_Renderer* sdlRenderer() const { return renderer_; }

 private:
  SDL_FRect ToOutput(const Rect& logical) const;
  // The whole picture in output pixels: the clip of drawing outside any pushed clip.
  SDL_Rect PictureClip() const;
  // `kept`, when known, saves asking SDL the texture's size.
  static SDL_FRect SnapToTexture(SDL_FRect out, SDL_Texture* texture, const TexturePixels* kept);
  // A command is made in place at the end of the frame's list: started, its fields set, then
  // finished in the current clip (and dropped when it can touch no pixel).
  DrawCommand& StartCommand(DrawCommand::Kind kind);
  void FinishCommand();
  // A command for `texture` tinted by `tint`.
  DrawCommand& StartTextureCommand(DrawCommand::Kind kind, SDL_Texture* texture, const Color& tint);
  void RepaintAll();
  // Repaints the changed spans (FrameDamage's, by band), each from the commands reaching it.
  void RepaintSpans(const std::vector<SDL_Rect>& spans);
  void RepaintWithin(const SDL_Rect& rect, const std::vector<std::size_t>& reaching);
  void FillBackground(const SDL_Rect& rect);
  // The window's own surface, when this frame can copy kept pixels straight into it.
  SDL_Surface* DirectSurface() const;
  // Makes the canvas, anew for a new output size; false (and the back buffer painted) where
  // the renderer cannot draw into textures.
  bool MakeCanvas();
  // Copies into the back buffer what it lacks of the canvas; `changed` is what this frame
  // repainted, nullptr for all of it.
  void ShowCanvas(const std::vector<SDL_Rect>* changed);

  SDL_Renderer* renderer_;
  bool keepsPixels_;  // the window surface keeps the frames
  bool canvasWanted_;
  TexturePtr canvas_;
  int backBufferAge_ = 0;
  ShownFrames shownFrames_;
  SDL_Point canvasSize_{0, 0};
  Letterbox letterbox_;
  std::vector<SDL_Rect> clips_;
  std::vector<DrawCommand> recorded_;
  std::vector<DrawCommand> lastFrame_;
  Color background_ = Color::Black();
  SDL_Point outputSize_{0, 0};
  bool repaintAll_ = true;
  std::uint64_t texturesFreedAtLastFrame_ = 0;
  SDL_Surface* screen_ = nullptr;  // this frame's direct surface
  Repaint repaint_;
  FrameDamage damage_;
  std::vector<std::size_t> reaching_;
};

}  // namespace anvil
