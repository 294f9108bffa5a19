#pragma once

#include "app/SdlDeleter.h"

namespace anvil {

// What the renderer knows of a picture's texture beyond SDL's handle, kept by the texture's
// owner for as long as the texture lives: whether it has no transparent pixel (copied without
// blending), and, when the window is drawn in software, a copy of its pixels that the renderer
// copies straight into the window. A transparent picture's copy is run-length coded, so that
// drawing it skips its clear pixels and copies its solid ones; a walker drawn that way costs a
// fraction of a blended copy.
struct TexturePixels {
  bool opaque = false;
  SurfacePtr surface;  // none unless kept for software drawing
};

}  // namespace anvil
