#pragma once

#include <memory>
#include <vector>

#include "app/drawers/CanvasDrawList.h"
#include "app/drawers/CanvasPlacements.h"
#include "app/drawers/ComponentDrawer.h"
#include "app/drawers/WorldSpriteDrawer.h"
#include "platform/math/Color.h"

namespace anvil {

class Engine;
class Renderer;
class TextRenderer;
class TextureCache;

// Draws one frame of the engine's scenes as a player sees them: the world through the main
// camera, then every live canvas back to front by sort order, each widget by the drawer of
// its kind, and over each canvas the pictures its pointed-at widgets lay over themselves. It reads
// the scene and changes nothing in it. Which drawer draws which widget is kept per canvas while
// the canvas's draw order stands (CanvasDrawList). Used by the windowed and headless runs and
// the benchmark.
class SceneRenderer {
 public:
  SceneRenderer(Renderer& renderer, TextureCache& textures, TextRenderer& text);

  // Draws the frame into the renderer (without presenting it).
  void Draw(Engine& engine);

  // What the last frame drew: world sprites and canvas widgets offered to the drawers.
  struct FrameStats {
    std::size_t sprites = 0;
    std::size_t widgets = 0;
  };
  const FrameStats& lastFrame() const { return stats_; }

  Color background = *Color::FromHex("1c1612");

 private:
  void DrawCanvases(DrawContext& context);
  // The kept list of `canvas`, made over when its draw order changed.
  CanvasDrawList& ListFor(const Canvas& canvas);

  Renderer& renderer_;
  TextureCache& textures_;
  TextRenderer& text_;
  WorldSpriteDrawer world_;
  CanvasPlacements placements_;
  std::vector<std::unique_ptr<ComponentDrawer>> drawers_;
  // The lists of the canvases drawn, with the frame each was last drawn in; a list left undrawn
  // for a frame is let go.
  struct KeptList {
    std::uint64_t drawnAt = 0;
    CanvasDrawList list;
  };
  std::vector<KeptList> lists_;
  std::uint64_t frames_ = 0;
  FrameStats stats_;
  std::vector<DrawContext::LaidOver> laidOver_;  // of the canvas being drawn
};

}  // namespace anvil
