#pragma once

#include <deque>
#include <map>
#include <string>
#include <tuple>

#include "app/Renderer.h"
#include "app/SdlDeleter.h"
#include "app/drawers/DrawerFor.h"
#include "platform/ui/Image.h"

namespace anvil {

// Draws the canvas images: plain rectangles, sprites (stretched or with their aspect kept),
// nine-sliced panels, and filled bars and radial cool-down overlays. Buttons, toggles and
// sliders show their states through the tint their Selectable writes into these images. A
// nine-sliced panel is composed once per drawn size and then copied whole.
class ImageDrawer : public DrawerFor<Image> {
 protected:
  void Draw(const Image& image, DrawContext& context) override;

 private:
  static void DrawSimple(const Image& image, const Rect& rect, const Color& color,
                         DrawContext& context);
  void DrawSliced(const Image& image, const Rect& rect, const Color& color, DrawContext& context);
  SDL_Texture* ComposedSlices(const Image& image, int width, int height, DrawContext& context);
  static void DrawLinearFill(const Image& image, const Rect& rect, const Color& color,
                             DrawContext& context);
  static void DrawRadialFill(const Image& image, const Rect& rect, const Color& color,
                             DrawContext& context);
  static float Degrees(const Image& image);

  using SliceKey = std::tuple<std::string, int, int, int, int, int, int>;
  static constexpr std::size_t kComposedPanels = 64;
  std::map<SliceKey, Renderer::Composed> composed_;
  std::deque<SliceKey> composedOrder_;  // oldest first
};

}  // namespace anvil
