#pragma once

#include "app/drawers/ComponentDrawer.h"
#include "platform/ui/Image.h"

namespace anvil {

// Draws the canvas images: plain rectangles, sprites (stretched or with their aspect kept),
// nine-sliced panels, and filled bars and radial cool-down overlays. Buttons, toggles and
// sliders show their states through the tint their Selectable writes into these images.
class ImageDrawer : public DrawerFor<Image> {
 protected:
  void Draw(const Image& image, DrawContext& context) override;

 private:
  static void DrawSimple(const Image& image, const Rect& rect, const Color& color,
                         DrawContext& context);
  static void DrawSliced(const Image& image, const Rect& rect, const Color& color,
                         DrawContext& context);
  static void DrawLinearFill(const Image& image, const Rect& rect, const Color& color,
                             DrawContext& context);
  static void DrawRadialFill(const Image& image, const Rect& rect, const Color& color,
                             DrawContext& context);
  static float Degrees(const Image& image);
};

}  // namespace anvil
