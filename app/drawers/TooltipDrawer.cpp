/*
 * Lays out and paints a tooltip in two passes over its lines. Draw first has DrawLine run without
 * painting to add up the heights, grows the panel if they need more, and paints it. It then runs
 * DrawLine again, moving down by each height returned. Both passes go through the same function,
 * so a change to a line's layout reaches the measuring and the painting together.
 */
#include "app/drawers/TooltipDrawer.h"

#include <algorithm>
#include <cmath>

#include "app/Renderer.h"
#include "app/TextRenderer.h"
#include "app/TextureCache.h"
#include "platform/math/Rounding.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"

namespace anvil {

namespace {

// The least height of a text row, as a multiple of its font size: size 20 takes at least 26.
constexpr float kLineSpacing = 1.3f;

// `wrapPixels` is in output pixels, with 0 for lines that do not wrap. The colour is made opaque
// because the fade comes later, as a tint.
TextStyle StyleFor(const TooltipStyle& style, int wrapPixels, TextStyle::Align align, float scale) {
  TextStyle text;
  text.pixelSize = std::max(1, RoundToInt(static_cast<float>(style.fontSize) * scale));
  text.weight = style.bold ? FontLibrary::Weight::Bold : FontLibrary::Weight::Regular;
  text.color = {style.color.r, style.color.g, style.color.b, 1.0f};
  text.wrapWidth = wrapPixels;
  text.align = align;
  return text;
}

}  // namespace

// Returns the logical height the line takes. With `draw` false nothing is painted and `top` and
// `alpha` have no effect, but the text is still rendered, since its size is known only from the
// block.
float TooltipDrawer::DrawLine(const TooltipBox& box, const TooltipLine& line, float top,
                              float alpha, DrawContext& context, bool draw) {
  if (line.kind == TooltipLine::Kind::Spacer) return box.spacerHeight;
  const TooltipStyle& style = box.StyleOf(line.style);
  const float scale = context.renderer.pixelScale();
  const Rect rect = box.gameObject().WorldRect();
  // Padding that takes up the whole box would otherwise leave a zero or negative width.
  const float inner = std::max(1.0f, rect.width - 2.0f * box.padding);
  const float left = rect.x + box.padding;
  const float rowHeight = static_cast<float>(style.fontSize) * kLineSpacing;
  const Color tint{1.0f, 1.0f, 1.0f, alpha};
  const auto place = [&](const TextRenderer::Block& block, float x) {
    const Vector2 size{static_cast<float>(block.width) / scale,
                       static_cast<float>(block.height) / scale};
    if (draw && block.texture)
      context.renderer.DrawTexture(block.texture, {x, top, size.x, size.y}, tint);
    return size;
  };
  if (line.kind == TooltipLine::Kind::Columns) {
    const TextStyle plain = StyleFor(style, 0, TextStyle::Align::Left, scale);
    const auto& leftBlock = context.text.Render(line.text, plain);
    const auto& rightBlock = context.text.Render(line.right, plain);
    const Vector2 leftSize = place(leftBlock, left);
    // The right text starts its own width short of the inner edge: with left 110, inner 180 and a
    // block 60 wide, at 230.
    const Vector2 rightSize =
        place(rightBlock, left + inner - static_cast<float>(rightBlock.width) / scale);
    return std::max({rowHeight, leftSize.y, rightSize.y});
  }
  const int wrap = RoundToInt(inner * scale);
  const TextStyle wrapped = StyleFor(style, wrap, TextStyle::Align::Left, scale);
  const Vector2 size = place(context.text.Render(line.text, wrapped), left);
  return std::max(rowHeight, size.y);
}

void TooltipDrawer::DrawBorder(const TooltipBox& box, const Rect& panel, float alpha,
                               DrawContext& context) {
  // At half the shorter side opposite strips just meet: a panel 40 high with a border of 30 gets
  // 20, and the side strips come out 0 high.
  const float w = std::min(box.borderWidth, std::min(panel.width, panel.height) * 0.5f);
  if (w <= 0.0f) return;
  const Color color{box.borderColor.r, box.borderColor.g, box.borderColor.b,
                    box.borderColor.a * alpha};
  const float inner = panel.height - 2.0f * w;
  context.renderer.FillRect({panel.x, panel.y, panel.width, w}, color);
  context.renderer.FillRect({panel.x, panel.y + panel.height - w, panel.width, w}, color);
  // The sides run only between the top and bottom strips, so a translucent border does not paint
  // its corners twice.
  context.renderer.FillRect({panel.x, panel.y + w, w, inner}, color);
  context.renderer.FillRect({panel.x + panel.width - w, panel.y + w, w, inner}, color);
}

float TooltipDrawer::MeasuredContentHeight(const TooltipBox& box, DrawContext& context) {
  float height = 0.0f;
  for (const TooltipLine& line : box.lines())
    height += DrawLine(box, line, 0.0f, 0.0f, context, false);
  return height;
}

void TooltipDrawer::Draw(const TooltipBox& box, DrawContext& context) {
  const float alpha = context.PlacementOf(box.gameObject()).groupAlpha;
  if (alpha <= 0.0f || box.lines().empty()) return;
  Rect panel = box.gameObject().WorldRect();
  const float needed = MeasuredContentHeight(box, context) + 2.0f * box.padding;
  // The panel only grows; a box with room to spare keeps its height.
  if (needed > panel.height) {
    panel.height = std::min(needed, Canvas::kScreenSize.y);
    // The height is capped at the screen's first, or the upper bound could fall below 0, which
    // std::clamp does not allow. On a screen 720 high, a panel at 600 that needs 200 moves up to
    // 520.
    panel.y = std::clamp(panel.y, 0.0f, Canvas::kScreenSize.y - panel.height);
  }
  const Color background{box.backgroundColor.r, box.backgroundColor.g, box.backgroundColor.b,
                         box.backgroundColor.a * alpha};
  if (box.backgroundSprite.empty()) {
    context.renderer.FillRect(panel, background);
    DrawBorder(box, panel, alpha, context);
  } else {
    const float scale = context.renderer.pixelScale();
    SDL_Texture* texture = context.textures.Get(
        box.backgroundSprite, RoundToInt(panel.width * scale), RoundToInt(panel.height * scale));
    context.renderer.DrawTexture(texture, panel, {1.0f, 1.0f, 1.0f, background.a});
  }
  float top = panel.y + box.padding;
  for (const TooltipLine& line : box.lines()) top += DrawLine(box, line, top, alpha, context, true);
}

}  // namespace anvil
