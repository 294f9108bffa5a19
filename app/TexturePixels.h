#pragma once

#include <SDL.h>

#include <memory>
#include <vector>

#include "app/SdlDeleter.h"

namespace anvil {

// What the renderer knows of a texture beyond SDL's handle, kept by the texture's owner for as
// long as the texture lives: whether it has no transparent pixel (copied without blending),
// and, when the window is drawn in software, a copy of its pixels that the renderer copies
// straight into the window.
//
// An opaque picture's copy is one surface, copied row by row. A transparent one is cut into
// bands of kBandRows rows, each cropped to the columns where it has a visible pixel and
// run-length coded, so that drawing it skips its clear pixels and copies its solid ones (a
// walker drawn that way costs a fraction of a blended copy), a repaint of a few rows touches
// only the bands there, and a moving walker marks only the pixels it can change.
struct TexturePixels {
  static constexpr int kBandRows = 16;

  struct Band {
    SDL_Rect area;  // in the picture's pixels
    SurfacePtr surface;
  };

  bool opaque = false;
  bool kept = false;  // whether a copy of the pixels is kept
  int width = 0;
  int height = 0;
  SurfacePtr surface;       // kept and opaque: the whole picture
  std::vector<Band> bands;  // kept and transparent: the visible bands, from the top
  // A rectangle of fully opaque pixels around the middle of a transparent picture (a window's
  // body inside its soft edge), which hides what lies below it; empty when the middle is clear.
  SDL_Rect solid{0, 0, 0, 0};

  // What `surface` says of a picture; with `keepCopy`, a copy of its pixels as well.
  static std::unique_ptr<TexturePixels> Of(SDL_Surface& surface, bool keepCopy);
};

}  // namespace anvil
