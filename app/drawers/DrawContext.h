#pragma once

#include "app/drawers/Placement.h"

namespace anvil {

class Engine;
class Renderer;
class TextRenderer;
class TextureCache;

// What a drawer needs to draw one component: the renderer in logical coordinates, the cached
// pictures and texts, the engine (for the camera and the services), and where the canvas object
// being drawn is. Handed to every drawer by the scene renderer for one frame.
struct DrawContext {
  Renderer& renderer;
  TextureCache& textures;
  TextRenderer& text;
  Engine& engine;
  const Placement* placement = nullptr;  // of the canvas object being drawn, when there is one

  // Where `object` is: the scene renderer's placement when it is that object's, else worked out.
  Placement PlacementOf(const GameObject& object) const {
    return placement && placement->object == &object ? *placement : Placement::Of(object);
  }
};

}  // namespace anvil
