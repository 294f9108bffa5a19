/*
 * Turns an image component into draw calls. Draw settles the final alpha and the clip, drops what
 * would not show, and then takes one of four paths: simple, sliced, linear fill or radial fill.
 * The simple and sliced paths hand back the texture and rectangle they used, so that the state's
 * light and overlay land on the same spot; the fills end without that step. Rectangles are
 * logical, while textures are asked for in pixels, the logical size times the renderer's pixel
 * scale. Only the composed panels and their drawing order are kept here between calls.
 */
#include "app/drawers/ImageDrawer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/Renderer.h"
#include "app/TextureCache.h"
#include "app/drawers/ClipScope.h"
#include "platform/math/Rounding.h"
#include "platform/scene/GameObject.h"

namespace anvil {

namespace {

// At least 1, so that a very thin widget still asks for a texture with a real size: 0.2 logical at
// scale 1.5 gives 1, not 0.
int Pixels(float logical, float scale) { return std::max(1, RoundToInt(logical * scale)); }

// The component's picture at a size, through the memo the scene renderer keeps for the
// component when there is one.
SDL_Texture* Picture(const std::string& sprite, int width, int height, DrawContext& context) {
  return context.memo ? context.textures.Get(sprite, width, height, SDL_FLIP_NONE, *context.memo)
                      : context.textures.Get(sprite, width, height);
}

SDL_Point NaturalSizeOf(const std::string& sprite, DrawContext& context) {
  return context.memo ? context.textures.NaturalSize(sprite, *context.memo)
                      : context.textures.NaturalSize(sprite);
}

// The size starts at 1 by 1, which is what callers get if the query fails, as SDL then leaves the
// outputs alone.
SDL_Point TextureSize(SDL_Texture* texture) {
  SDL_Point size{1, 1};
  SDL_QueryTexture(texture, nullptr, nullptr, &size.x, &size.y);
  return size;
}

// The largest rectangle of the picture's proportions that fits in `rect`, centred. A 200x100
// picture (aspect 2) in a 100x100 rectangle at the origin takes the full width, is 50 high and
// starts at y 25. A picture without a usable size fills `rect`. The height of `rect` must not be
// zero, which Draw has checked.
Rect FitAspect(const Rect& rect, SDL_Point natural) {
  if (natural.x <= 0 || natural.y <= 0) return rect;
  const float aspect = static_cast<float>(natural.x) / static_cast<float>(natural.y);
  if (rect.width / rect.height > aspect) {
    const float width = rect.height * aspect;
    return {rect.x + (rect.width - width) * 0.5f, rect.y, width, rect.height};
  }
  const float height = rect.width / aspect;
  return {rect.x, rect.y + (rect.height - height) * 0.5f, rect.width, height};
}

}  // namespace

// The object's own turn in the screen plane, relative to its parent. Picture and added light both
// use it, so the light stays on a turned picture.
float ImageDrawer::Degrees(const Image& image) {
  return image.gameObject().transform.localEulerAngles.z;
}

void ImageDrawer::Draw(const Image& image, DrawContext& context) {
  const Placement where = context.PlacementOf(image.gameObject());
  Color color = image.TintedColor();
  // From here on the alpha includes the fading groups above the object, so the light and overlay,
  // which are given this alpha, fade with the picture.
  color.a *= where.groupAlpha;
  const Rect& rect = where.screen;
  // The methods below divide by the width and height, so empty rectangles must end here.
  if (color.a <= 0.0f || rect.width <= 0.0f || rect.height <= 0.0f) return;
  if (image.type == Image::Type::Filled && image.fillAmount() <= 0.0f) return;
  // Stays in force until this method returns and so covers every path below. Whatever is drawn
  // later has to carry its own clip.
  const ClipScope clip(context.renderer, where.clip);
  if (!context.renderer.Visible(rect)) return;
  if (image.type == Image::Type::Filled) {
    if (image.fillMethod == Image::FillMethod::Radial360) {
      DrawRadialFill(image, rect, color, context);
    } else {
      DrawLinearFill(image, rect, color, context);
    }
  } else if (image.type == Image::Type::Sliced && image.HasSprite()) {
    DrawStateLook(image, DrawSliced(image, rect, color, context), color.a, context);
  } else {
    DrawStateLook(image, DrawSimple(image, rect, color, context), color.a, context);
  }
}

void ImageDrawer::DrawStateLook(const Image& image, const Drawn& drawn, float alpha,
                                DrawContext& context) {
  const float glow = image.stateGlow() * alpha;
  // The light reuses the texture just drawn, so it follows the picture's shape. A flat rectangle
  // has no texture and is lit in its own tint, with the glow in place of the alpha.
  if (glow > 0.0f) {
    if (drawn.texture) {
      context.renderer.LightTexture(drawn.texture, drawn.rect, glow, Degrees(image));
    } else {
      const Color& base = image.TintedColor();
      context.renderer.LightRect(drawn.rect, {base.r, base.g, base.b, glow});
    }
  }
  const std::string& overlay = image.stateOverlay();
  if (overlay.empty()) return;
  if (context.laidOver) {
    // The clip is stored with the entry because the scope opened in Draw is gone by the time the
    // list is drawn.
    context.laidOver->push_back(
        {overlay, drawn.rect, alpha, context.PlacementOf(image.gameObject()).clip});
    return;
  }
  LayOver(overlay, drawn.rect, alpha, context);
}

void ImageDrawer::LayOver(const std::string& sprite, const Rect& rect, float alpha,
                          DrawContext& context) {
  // The context's memo belongs to the component's own picture, so the overlay is looked up without
  // it. The white tint leaves the overlay's colours as they are.
  const float scale = context.renderer.pixelScale();
  SDL_Texture* texture =
      context.textures.Get(sprite, Pixels(rect.width, scale), Pixels(rect.height, scale));
  context.renderer.DrawTexture(texture, rect, {1.0f, 1.0f, 1.0f, alpha});
}

ImageDrawer::Drawn ImageDrawer::DrawSimple(const Image& image, const Rect& rect, const Color& color,
                                           DrawContext& context) {
  if (!image.HasSprite()) {
    context.renderer.FillRect(rect, color);
    return {nullptr, rect};
  }
  // The fitted rectangle is also the one returned, so light and overlay cover the visible picture
  // and not the empty margins beside it.
  const Rect shown =
      image.preserveAspect ? FitAspect(rect, NaturalSizeOf(image.sprite, context)) : rect;
  const float scale = context.renderer.pixelScale();
  SDL_Texture* texture =
      Picture(image.sprite, Pixels(shown.width, scale), Pixels(shown.height, scale), context);
  context.renderer.DrawTexture(texture, shown, color, Degrees(image));
  return {texture, shown};
}

ImageDrawer::Drawn ImageDrawer::DrawSliced(const Image& image, const Rect& rect, const Color& color,
                                           DrawContext& context) {
  const float scale = context.renderer.pixelScale();
  SDL_Texture* panel =
      ComposedSlices(image, Pixels(rect.width, scale), Pixels(rect.height, scale), context);
  // No panel could be composed: the picture has no usable size, is still a placeholder, or
  // composing failed. The picture is then drawn unsliced for this call.
  if (!panel) return DrawSimple(image, rect, color, context);
  context.renderer.DrawTexture(panel, rect, color, Degrees(image));
  return {panel, rect};
}

// Returns the panel for this picture, pixel size and borders, composing it on the first request.
// The texture belongs to the cache entry, so callers must not free it or hold it past the entry's
// eviction. Null means nothing was cached, and the next call tries again.
SDL_Texture* ImageDrawer::ComposedSlices(const Image& image, int width, int height,
                                         DrawContext& context) {
  const Image::SliceBorder& b = image.border;
  // Borders enter the key as whole hundredths of a pixel, which avoids comparing floats: a border
  // of 12.5 at scale 1.5 is 18.75 pixels, stored as 1875. The tint is left out of the key because
  // it is applied when the panel is drawn.
  const auto hundredths = [](float v) { return RoundToInt(v * 100.0f); };
  const float scale = context.renderer.pixelScale();
  const SliceKey key{image.sprite,
                     width,
                     height,
                     hundredths(b.left * scale),
                     hundredths(b.top * scale),
                     hundredths(b.right * scale),
                     hundredths(b.bottom * scale)};
  if (const auto found = composed_.find(key); found != composed_.end()) {
    // Marks the panel as the latest drawn. Splicing moves the list node itself, so the stored
    // iterator stays valid.
    composedOrder_.splice(composedOrder_.end(), composedOrder_, found->second.drawnAt);
    return found->second.panel.texture.get();
  }
  const SDL_Point natural = context.textures.NaturalSize(image.sprite);
  if (natural.x <= 0 || natural.y <= 0) return nullptr;
  SDL_Texture* source =
      context.textures.Get(image.sprite, Pixels(static_cast<float>(natural.x), scale),
                           Pixels(static_cast<float>(natural.y), scale));
  // Caching a panel made from the placeholder would keep showing it after the real picture is
  // there.
  if (context.textures.IsPlaceholder(source)) return nullptr;
  const SDL_Point size = TextureSize(source);
  // Source pixels per natural unit: a 64 wide picture held as a 96 wide texture gives 1.5, so a
  // border of 10 is cut 15 pixels in.
  const float toSource = static_cast<float>(size.x) / static_cast<float>(natural.x);
  // Borders keep their size unless the panel is too small for both.
  const float fw = static_cast<float>(width);
  const float fh = static_cast<float>(height);
  // Two borders of 10 at scale 1.5 need 30 pixels; a panel 24 wide gives 0.8, so each gets 12 and
  // the middle column none. The inner maximum avoids dividing by zero when there are no borders.
  const float shrinkX = std::min(1.0f, fw / std::max(1.0f, (b.left + b.right) * scale));
  const float shrinkY = std::min(1.0f, fh / std::max(1.0f, (b.top + b.bottom) * scale));
  const auto px = [](float v) { return RoundToInt(v); };
  // The cut lines of the panel and, below, of the source. Neighbouring slices share a line, so
  // rounding cannot open a gap between them.
  const int dx[4] = {0, px(b.left * scale * shrinkX), width - px(b.right * scale * shrinkX), width};
  const int dy[4] = {0, px(b.top * scale * shrinkY), height - px(b.bottom * scale * shrinkY),
                     height};
  const int sx[4] = {0, px(b.left * toSource), size.x - px(b.right * toSource), size.x};
  const int sy[4] = {0, px(b.top * toSource), size.y - px(b.bottom * toSource), size.y};
  Renderer::Composed panel = context.renderer.Compose(width, height, [&](SDL_Renderer* sdl) {
    // The slices are copied with their alpha unchanged instead of being blended into the target,
    // and any tint left from earlier drawing is cleared. The panel is thus untinted and serves
    // every colour.
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(source, 255, 255, 255);
    SDL_SetTextureAlphaMod(source, 255);
    for (int row = 0; row < 3; ++row) {
      for (int col = 0; col < 3; ++col) {
        const SDL_Rect from{sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]};
        const SDL_Rect to{dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]};
        // Missing borders, or a middle squeezed out by them, give slices of no width or height,
        // which are skipped.
        if (from.w > 0 && from.h > 0 && to.w > 0 && to.h > 0)
          SDL_RenderCopy(sdl, source, &from, &to);
      }
    }
    // The source is shared through the texture cache, so blending is put back for its other users.
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_BLEND);
  });
  if (!panel.texture) return nullptr;
  // Room is made before inserting, which keeps the count within the limit. The map entry goes
  // first because its key is read from the list's front node.
  if (composedOrder_.size() >= kComposedPanels) {
    composed_.erase(composedOrder_.front());
    composedOrder_.pop_front();
  }
  const auto drawnAt = composedOrder_.insert(composedOrder_.end(), key);
  return composed_.emplace(key, ComposedPanel{std::move(panel), drawnAt})
      .first->second.panel.texture.get();
}

void ImageDrawer::DrawLinearFill(const Image& image, const Rect& rect, const Color& color,
                                 DrawContext& context) {
  const Rect filled = image.FilledRect();
  if (!image.HasSprite()) {
    context.renderer.FillRect(filled, color);
    return;
  }
  const float scale = context.renderer.pixelScale();
  // The texture is made for the whole bar and only a part of it is drawn, so the picture is
  // uncovered as the bar fills rather than squeezed, and one size serves every amount.
  SDL_Texture* texture =
      Picture(image.sprite, Pixels(rect.width, scale), Pixels(rect.height, scale), context);
  const SDL_Point size = TextureSize(texture);
  // The filled part as fractions of the whole. With the right half of a 200 wide bar filled, this
  // is 0.5, and a 300 pixel texture is read from 150 on for 150 pixels.
  const float u0 = (filled.x - rect.x) / rect.width;
  const float v0 = (filled.y - rect.y) / rect.height;
  const SDL_Rect source{
      RoundToInt(u0 * static_cast<float>(size.x)), RoundToInt(v0 * static_cast<float>(size.y)),
      std::max(1, RoundToInt(filled.width / rect.width * static_cast<float>(size.x))),
      std::max(1, RoundToInt(filled.height / rect.height * static_cast<float>(size.y)))};
  context.renderer.DrawTexturePart(texture, source, filled, color);
}

void ImageDrawer::DrawRadialFill(const Image& image, const Rect& rect, const Color& color,
                                 DrawContext& context) {
  SDL_Texture* texture = nullptr;
  if (image.HasSprite()) {
    const float scale = context.renderer.pixelScale();
    texture = Picture(image.sprite, Pixels(rect.width, scale), Pixels(rect.height, scale), context);
  }
  // The sweep starts at the origin side (top by default) and turns clockwise on screen.
  const float start = image.fillOrigin == Image::FillOrigin::Right    ? 0.0f
                      : image.fillOrigin == Image::FillOrigin::Bottom ? 90.0f
                      : image.fillOrigin == Image::FillOrigin::Left   ? 180.0f
                                                                      : 270.0f;
  // Negative when the fill turns counter-clockwise. A quarter fill is 90 degrees, which the next
  // line cuts into 15 steps of 6 degrees, so 16 rim points. At least two points are kept, so the
  // division by `steps - 1` holds.
  const float sweep = 360.0f * image.fillAmount() * (image.fillClockwise ? 1.0f : -1.0f);
  const int steps = std::max(2, static_cast<int>(std::ceil(std::fabs(sweep) / 6.0f)) + 1);
  const Vector2 centre = rect.Center();
  // A rim point on the rectangle's edge in direction `degrees` (y down, so clockwise).
  const auto rimPoint = [&](float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const float cx = std::cos(radians);
    const float cy = std::sin(radians);
    // Stretches the unit direction until its longer component is 1, which puts the point on the
    // square's edge. At 315 degrees both components are about 0.707, the reach is 1.414, and the
    // point is the top right corner, u 1 and v 0.
    const float reach = 1.0f / std::max(std::fabs(cx), std::fabs(cy));
    const float u = 0.5f + 0.5f * cx * reach;
    const float v = 0.5f + 0.5f * cy * reach;
    return std::pair<Vector2, Vector2>{{rect.x + u * rect.width, rect.y + v * rect.height}, {u, v}};
  };
  std::vector<std::pair<Vector2, Vector2>> rim;
  rim.reserve(static_cast<std::size_t>(steps));
  for (int i = 0; i < steps; ++i) {
    rim.push_back(rimPoint(start + sweep * static_cast<float>(i) / static_cast<float>(steps - 1)));
  }
  context.renderer.DrawFan(texture, centre, {0.5f, 0.5f}, rim, color);
}

}  // namespace anvil
