/*
 * Turns a canvas text into a texture and draws it inside its object's rectangle. Draw takes the
 * object's placement, has the words rendered in output pixels, retries smaller sizes when the text
 * may shrink, and lets Place put the block, converted back to logical units, by the anchor. The
 * anchor is split in two: its horizontal half also aligns the lines within the block, while its
 * vertical half counts only in Place.
 */
#include "app/drawers/TextDrawer.h"

#include <cmath>

#include "app/Renderer.h"
#include "app/TextRenderer.h"
#include "app/drawers/ClipScope.h"
#include "platform/math/Rounding.h"

namespace anvil {

namespace {

enum class Vertical { Upper, Middle, Lower };

Vertical VerticalOf(TextAnchor anchor) {
  switch (anchor) {
    case TextAnchor::UpperLeft:
    case TextAnchor::UpperCenter:
    case TextAnchor::UpperRight:
      return Vertical::Upper;
    case TextAnchor::MiddleLeft:
    case TextAnchor::MiddleCenter:
    case TextAnchor::MiddleRight:
      return Vertical::Middle;
    // The lower anchors land here, as would any value without a case of its own.
    default:
      return Vertical::Lower;
  }
}

}  // namespace

TextStyle::Align TextDrawer::HorizontalAlign(TextAnchor anchor) {
  switch (anchor) {
    case TextAnchor::UpperCenter:
    case TextAnchor::MiddleCenter:
    case TextAnchor::LowerCenter:
      return TextStyle::Align::Center;
    case TextAnchor::UpperRight:
    case TextAnchor::MiddleRight:
    case TextAnchor::LowerRight:
      return TextStyle::Align::Right;
    default:
      return TextStyle::Align::Left;
  }
}

// A block larger than the rectangle is not cut here but overhangs: 120 wide, centred in a
// rectangle at x 100 and 100 wide, it starts at 90.
Rect TextDrawer::Place(const Rect& rect, Vector2 size, TextAnchor anchor) {
  const TextStyle::Align align = HorizontalAlign(anchor);
  const float x = align == TextStyle::Align::Left     ? rect.x
                  : align == TextStyle::Align::Center ? rect.x + (rect.width - size.x) * 0.5f
                                                      : rect.x + rect.width - size.x;
  const Vertical vertical = VerticalOf(anchor);
  const float y = vertical == Vertical::Upper    ? rect.y
                  : vertical == Vertical::Middle ? rect.y + (rect.height - size.y) * 0.5f
                                                 : rect.y + rect.height - size.y;
  return {x, y, size.x, size.y};
}

void TextDrawer::Draw(const Text& text, DrawContext& context) {
  const Placement where = context.PlacementOf(text.gameObject());
  Color color = text.TintedColor();
  color.a *= where.groupAlpha;
  if (color.a <= 0.0f || text.text().empty()) return;
  const Rect& rect = where.screen;
  const ClipScope clip(context.renderer, where.clip);
  // Without an area the rectangle can neither rule the text out nor be shrunk into; the placed
  // block is tested instead, further down.
  const bool hasArea = rect.width > 0.0f && rect.height > 0.0f;
  if (hasArea && !context.renderer.Visible(rect)) return;
  const float scale = context.renderer.pixelScale();
  TextStyle style;
  style.pixelSize = std::max(1, RoundToInt(static_cast<float>(text.fontSize) * scale));
  style.weight = text.bold ? FontLibrary::Weight::Bold : FontLibrary::Weight::Regular;
  // The style stays opaque and the fade is applied as the texture is drawn, so a fading text asks
  // for the same block throughout.
  style.color = {color.r, color.g, color.b, 1.0f};
  style.wrapWidth = text.wrap ? RoundToInt(rect.width * scale) : 0;
  style.align = HorizontalAlign(text.alignment);
  style.richText = text.richText;
  const TextRenderer::Block* fitted = &context.text.Render(text.text(), style);
  if (text.shrinkToFit && hasArea) {
    // Smaller, a step at a time, until the words fit the rectangle or the smallest size is met.
    const int smallest = std::max(1, RoundToInt(static_cast<float>(text.minFontSize) * scale));
    // One logical unit a step: at scale 2, size 20 with minimum 12 tries 40, 38 and so on to 24
    // pixels, and keeps 24 even if that is still too big.
    const int step = std::max(1, RoundToInt(scale));
    // The half pixel allows for the rounded wrap width: 100.6 pixels wrap at 101, which would
    // otherwise count as too wide.
    const auto fits = [&](const TextRenderer::Block& block) {
      return static_cast<float>(block.width) <= rect.width * scale + 0.5f &&
             static_cast<float>(block.height) <= rect.height * scale + 0.5f;
    };
    while (!fits(*fitted) && style.pixelSize - step >= smallest) {
      style.pixelSize -= step;
      fitted = &context.text.Render(text.text(), style);
    }
  }
  const TextRenderer::Block& block = *fitted;
  if (!block.texture) return;
  const Vector2 size{static_cast<float>(block.width) / scale,
                     static_cast<float>(block.height) / scale};
  const Rect placed = Place(rect, size, text.alignment);
  if (!context.renderer.Visible(placed)) return;
  context.renderer.DrawTexture(block.texture, placed, {1.0f, 1.0f, 1.0f, color.a});
}

}  // namespace anvil
