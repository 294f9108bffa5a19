/*
 * Keeps rasterized texts in a map keyed by the string and its style settings, and draws a text
 * only when the lookup misses. Each use stamps the entry with the current frame number; the end of
 * a frame advances that number and trims old entries by their stamps. A rendered block is returned
 * as a reference into the map, so it is valid only until its entry is trimmed or the map is
 * cleared.
 */
#include "app/TextRenderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/Renderer.h"
#include "app/TextLayout.h"
#include "platform/math/Rounding.h"

namespace anvil {

TextRenderer::TextRenderer(SDL_Renderer* renderer, FontLibrary& fonts, bool keepPixels)
    : renderer_(renderer), fonts_(fonts), keepPixels_(keepPixels) {}

// The settings must cover each style field that changes the picture, or two looks would share one
// texture. Floats become whole numbers so that equal looks compare equal: a spacing of 1.25 is
// kept as 125.
TextRenderer::Settings TextRenderer::SettingsOf(const TextStyle& style) {
  const auto channel = [](float v) { return RoundToInt(std::clamp(v, 0.0f, 1.0f) * 255.0f); };
  return {style.pixelSize,
          static_cast<long>(style.weight),
          channel(style.color.r),
          channel(style.color.g),
          channel(style.color.b),
          style.wrapWidth,
          static_cast<long>(style.align),
          RoundToInt(style.lineSpacing * 100.0f),
          style.richText ? 1L : 0L};
}

std::size_t TextRenderer::KeyHash::operator()(const KeyView& key) const {
  std::size_t hash = std::hash<std::string_view>{}(key.markup);
  for (const long setting : key.settings) {
    hash ^= static_cast<std::size_t>(setting) + 0x9e3779b97f4a7c15ull + (hash << 6) + (hash >> 2);
  }
  return hash;
}

const TextRenderer::Block& TextRenderer::Render(std::string_view markup, const TextStyle& style) {
  // Looked up by a view of the text: drawing a cached text copies and allocates nothing.
  const KeyView key{markup, SettingsOf(style)};
  auto found = blocks_.find(key);
  if (found != blocks_.end()) {
    ++hits_;
  } else {
    ++misses_;
    // A failed rasterization is stored too, with a null texture, so it is not tried again each
    // frame.
    found = blocks_.emplace(Key{std::string(markup), key.settings}, Rasterize(markup, style)).first;
  }
  found->second.lastUsed = frame_;
  return found->second.block;
}

TextRenderer::Block TextRenderer::Measure(std::string_view markup, const TextStyle& style) {
  const TextLayout layout(fonts_, markup, style);
  return {nullptr, layout.width(), layout.height()};
}

TextRenderer::Entry TextRenderer::Rasterize(std::string_view markup, const TextStyle& style) {
  const TextLayout layout(fonts_, markup, style);
  Entry entry;
  entry.block.width = layout.width();
  entry.block.height = layout.height();
  if (layout.width() <= 0 || layout.height() <= 0) return entry;
  SurfacePtr canvas(SDL_CreateRGBSurfaceWithFormat(0, layout.width(), layout.height(), 32,
                                                   SDL_PIXELFORMAT_ARGB8888));
  if (!canvas) return entry;
  SDL_FillRect(canvas.get(), nullptr, 0);
  for (const auto& line : layout.lines()) {
    for (const auto& segment : line.segments) {
      SurfacePtr piece(TTF_RenderUTF8_Blended(segment.font, segment.text.c_str(), segment.color));
      if (!piece) continue;
      // Copies colour and alpha unchanged; blending onto the transparent canvas would darken the
      // glyph edges, since alpha would be applied here and again on drawing.
      SDL_SetSurfaceBlendMode(piece.get(), SDL_BLENDMODE_NONE);
      // Puts all faces of a line on one baseline: a line ascent of 20 and a font ascent of 15
      // place the piece 5 pixels down.
      SDL_Rect place{segment.x, line.y + line.ascent - TTF_FontAscent(segment.font), piece->w,
                     piece->h};
      SDL_BlitSurface(piece.get(), nullptr, canvas.get(), &place);
    }
  }
  entry.texture.reset(SDL_CreateTextureFromSurface(renderer_, canvas.get()));
  if (!entry.texture) return entry;
  SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
  entry.pixels = TexturePixels::Of(*canvas, keepPixels_);
  Renderer::Describe(entry.texture.get(), entry.pixels.get());
  entry.block.texture = entry.texture.get();
  return entry;
}

void TextRenderer::EndFrame() {
  ++frame_;
  if (blocks_.size() <= kMaxBlocks) return;
  std::vector<std::uint64_t> stamps;
  stamps.reserve(blocks_.size());
  for (const auto& [key, entry] : blocks_) stamps.push_back(entry.lastUsed);
  const auto middle = stamps.begin() + static_cast<std::ptrdiff_t>(stamps.size() / 2);
  std::nth_element(stamps.begin(), middle, stamps.end());
  // Entries older than the median stamp go and equal ones stay: stamps 3, 5, 9, 9 give a cutoff of
  // 9 and drop two, while a cache used entirely in one frame drops none.
  const std::uint64_t cutoff = *middle;
  std::erase_if(blocks_, [&](const auto& item) { return item.second.lastUsed < cutoff; });
}

}  // namespace anvil
