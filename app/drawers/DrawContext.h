#pragma once

namespace anvil {

class Engine;
class Renderer;
class TextRenderer;
class TextureCache;

// What a drawer needs to draw one component: the renderer in logical coordinates, the cached
// pictures and texts, and the engine (for the camera and the services). Handed to every drawer
// by the scene renderer for one frame.
struct DrawContext {
  Renderer& renderer;
  TextureCache& textures;
  TextRenderer& text;
  Engine& engine;
};

}  // namespace anvil
