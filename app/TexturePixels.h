#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "app/RunLengthPicture.h"

namespace anvil {

// What the renderer knows of a texture beyond SDL's handle, kept by the texture's owner for as
// long as the texture lives: whether it has no transparent pixel (copied without blending),
// and, when the window is drawn in software, the picture as runs of pixels (RunLengthPicture)
// that the renderer draws straight into the window: a walker drawn that way costs a fraction
// of a blended copy. Its visible bands, band by band of kBandRows rows, let a moving walker
// mark only the pixels it can change; its solid middle hides what lies below.
struct TexturePixels {
  static constexpr int kBandRows = 16;

  bool opaque = false;
  int width = 0;
  int height = 0;
  std::unique_ptr<RunLengthPicture> picture;  // kept for software drawing, or none
  // With `picture`: for each band of kBandRows rows from the top, the columns holding a pixel
  // that is not fully transparent ({x, top row, width, rows}); bands without any are left out.
  std::vector<SDL_Rect> visibleBands;
  // A rectangle of fully opaque pixels around the middle of a transparent picture (a window's
  // body inside its soft edge), which hides what lies below it; empty when the middle is clear.
  SDL_Rect solid{0, 0, 0, 0};

  bool kept() const { return picture != nullptr; }

  // The kept picture tinted (RunLengthPicture::Tinted), made on first use and kept with the
  // texture: a greyed button is tinted once, not at every frame. A few tints are kept per
  // texture, the oldest made over by a new one. A texture whose tint keeps changing (a
  // pulsing glow, a puff fading out) would be tinted anew at every frame for one copy each:
  // once it has asked for many tints, only the tints kept are given. None is given for a new
  // tint then, for pictures too large to keep tinted copies of, and for textures without a
  // kept picture; SDL draws those.
  const RunLengthPicture* Tinted(SDL_Color tint) const;

  // What `surface` says of a picture; with `keepCopy`, its pixels as well.
  static std::unique_ptr<TexturePixels> Of(SDL_Surface& surface, bool keepCopy);

 private:
  static constexpr std::size_t kTints = 8;
  static constexpr int kLargestTinted = 256 * 256;  // pixels
  static constexpr int kMostTintsMade = 2 * static_cast<int>(kTints);

  mutable std::vector<std::pair<std::uint32_t, std::unique_ptr<RunLengthPicture>>> tinted_;
  mutable std::size_t nextTint_ = 0;  // the one a new tint makes over once all are taken
  mutable int tintsMade_ = 0;
};

}  // namespace anvil
