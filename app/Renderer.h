#pragma once

#include <SDL.h>

#include <functional>
#include <utility>
#include <vector>

#include "app/Letterbox.h"
#include "app/SdlDeleter.h"
#include "platform/math/Color.h"
#include "platform/math/Rect.h"

namespace anvil {

// Draws in the game's logical coordinates (1280×720, y down) onto the window's renderer,
// through the letterbox of the current frame. The scene renderer and its drawers call it for
// every rectangle, texture and clip; it knows nothing of widgets.
class Renderer {
 public:
  explicit Renderer(SDL_Renderer* renderer);

  // A frame: BeginFrame refits the letterbox to the output size and clears; Present shows.
  void BeginFrame(const Color& background);
  void Present();
  const Letterbox& letterbox() const { return letterbox_; }
  // How many output pixels one logical pixel covers this frame.
  float pixelScale() const { return letterbox_.scale(); }

  // Shapes.
  void FillRect(const Rect& logical, const Color& color);

  // Textures: stretched into `logical`, tinted (colour and alpha), turned by `degrees`
  // around the rectangle's centre.
  void DrawTexture(SDL_Texture* texture, const Rect& logical, const Color& tint,
                   float degrees = 0.0f, SDL_RendererFlip flip = SDL_FLIP_NONE);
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
  // compose a picture once that would otherwise take many copies every frame.
  TexturePtr Compose(int width, int height, const std::function<void(SDL_Renderer*)>& paint);

  // Textures without transparent pixels are copied without blending while drawn at full alpha.
  static void MarkOpaque(SDL_Texture* texture);
  static bool IsOpaque(SDL_Texture* texture);

  // The drawn frame as a surface (RGBA), for screenshots and tests.
  SurfacePtr ReadPixels() const;

  SDL_Renderer* sdlRenderer() const { return renderer_; }

 private:
  SDL_FRect ToOutput(const Rect& logical) const;
  static SDL_FRect SnapToTexture(SDL_FRect out, SDL_Texture* texture);
  static void ApplyTint(SDL_Texture* texture, const Color& tint);
  void ApplyClip();

  SDL_Renderer* renderer_;
  Letterbox letterbox_;
  std::vector<SDL_Rect> clips_;
};

}  // namespace anvil
