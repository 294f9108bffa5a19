#pragma once

#include <list>
#include <map>
#include <string>
#include <tuple>

#include "app/Renderer.h"
#include "app/SdlDeleter.h"
#include "app/drawers/DrawerFor.h"
#include "platform/ui/Image.h"

namespace anvil {

// Draws the canvas images: plain rectangles, sprites (stretched or with their aspect kept),
// nine-sliced panels, and filled bars and radial cool-down overlays. Buttons, toggles, slots and
// sliders show their states through what their Selectable writes into these images: the tint,
// the light added while pointed at and the picture laid over it. A nine-sliced panel is composed
// once per drawn size and then copied whole.
class ImageDrawer : public DrawerFor<Image> {
 public:
  // Draws a state's picture over `rect` (in the current clip).
  static void LayOver(const std::string& sprite, const Rect& rect, float alpha,
                      DrawContext& context);

 protected:
  void Draw(const Image& image, DrawContext& context) override;

 private:
  // Both return the texture drawn (none for a flat rectangle) and where it went.
  struct Drawn {
    SDL_Texture* texture = nullptr;
    Rect rect;
  };
  static Drawn DrawSimple(const Image& image, const Rect& rect, const Color& color,
                          DrawContext& context);
  Drawn DrawSliced(const Image& image, const Rect& rect, const Color& color, DrawContext& context);
  // The pointer state's light and overlay over what was drawn.
  static void DrawStateLook(const Image& image, const Drawn& drawn, float alpha,
                            DrawContext& context);
  SDL_Texture* ComposedSlices(const Image& image, int width, int height, DrawContext& context);
  static void DrawLinearFill(const Image& image, const Rect& rect, const Color& color,
                             DrawContext& context);
  static void DrawRadialFill(const Image& image, const Rect& rect, const Color& color,
                             DrawContext& context);
  static float Degrees(const Image& image);

  // The panels composed, least recently drawn first. The one that gives way to a new panel is
  // the one drawn longest ago, so (while a frame draws fewer panels than are kept) never one the
  // frame being drawn still needs: its drawing runs at the frame's end.
  using SliceKey = std::tuple<std::string, int, int, int, int, int, int>;
  static constexpr std::size_t kComposedPanels = 64;
  struct ComposedPanel {
    Renderer::Composed panel;
    std::list<SliceKey>::iterator drawnAt;
  };
  std::map<SliceKey, ComposedPanel> composed_;
  std::list<SliceKey> composedOrder_;
};

}  // namespace anvil
