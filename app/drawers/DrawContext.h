#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/drawers/Placement.h"

namespace anvil {

class Engine;
class Renderer;
class TextRenderer;
class TextureCache;
struct TextureMemo;

// What a drawer needs to draw one component: the renderer in logical coordinates, the cached
// pictures and texts, the engine (for the camera and the services), and where the canvas object
// being drawn is. Handed to every drawer by the scene renderer for one frame.
struct DrawContext {
  Renderer& renderer;
  TextureCache& textures;
  TextRenderer& text;
  Engine& engine;
  const Placement* placement = nullptr;  // of the canvas object being drawn, when there is one
  // The memo of the picture the component being drawn was drawn with, when it has one kept.
  TextureMemo* memo = nullptr;

  // A picture laid over a widget once its whole canvas is drawn, so that it covers the widget's
  // own icon and label too (a pointed-at slot's frame).
  struct LaidOver {
    std::string sprite;
    Rect rect;
    float alpha = 1.0f;
    std::optional<Rect> clip;
  };
  std::vector<LaidOver>* laidOver = nullptr;  // none: laid over at once

  // Where `object` is: the scene renderer's placement when it is that object's, else worked out.
  Placement PlacementOf(const GameObject& object) const {
    return placement && placement->object == &object ? *placement : Placement::Of(object);
  }
};

}  // namespace anvil
