#include "app/Renderer.h"

#include <algorithm>
#include <cmath>

namespace anvil {

namespace {

Uint8 Channel(float value) {
  return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

void SetDrawColor(SDL_Renderer* renderer, const Color& color) {
  SDL_SetRenderDrawColor(renderer, Channel(color.r), Channel(color.g), Channel(color.b),
                         Channel(color.a));
}

// The address marks opaque textures in their user data.
constexpr char kOpaqueMark = 'o';

SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect both{0, 0, 0, 0};
  if (SDL_IntersectRect(&a, &b, &both) == SDL_FALSE) return {a.x, a.y, 0, 0};
  return both;
}

}  // namespace

void Renderer::MarkOpaque(SDL_Texture* texture) {
  SDL_SetTextureUserData(texture, const_cast<char*>(&kOpaqueMark));
}

bool Renderer::IsOpaque(SDL_Texture* texture) {
  return SDL_GetTextureUserData(texture) == &kOpaqueMark;
}

void Renderer::ApplyTint(SDL_Texture* texture, const Color& tint) {
  SDL_SetTextureColorMod(texture, Channel(tint.r), Channel(tint.g), Channel(tint.b));
  SDL_SetTextureAlphaMod(texture, Channel(tint.a));
  const bool copy = tint.a >= 1.0f && IsOpaque(texture);
  SDL_SetTextureBlendMode(texture, copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

// A texture made for this size (within rounding) is placed on whole pixels at its own size, so
// it is copied without scaling.
SDL_FRect Renderer::SnapToTexture(SDL_FRect out, SDL_Texture* texture) {
  int width = 0;
  int height = 0;
  if (SDL_QueryTexture(texture, nullptr, nullptr, &width, &height) != 0) return out;
  if (std::fabs(out.w - static_cast<float>(width)) > 1.5f ||
      std::fabs(out.h - static_cast<float>(height)) > 1.5f) {
    return out;
  }
  const float x = std::round(out.x + (out.w - static_cast<float>(width)) * 0.5f);
  const float y = std::round(out.y + (out.h - static_cast<float>(height)) * 0.5f);
  return {x, y, static_cast<float>(width), static_cast<float>(height)};
}

Renderer::Renderer(SDL_Renderer* renderer)
    : renderer_(renderer), letterbox_(Letterbox::kLogicalSize) {}

void Renderer::BeginFrame(const Color& background) {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  letterbox_ = Letterbox({static_cast<float>(width), static_cast<float>(height)});
  clips_.clear();
  SDL_RenderSetClipRect(renderer_, nullptr);
  const Rect& picture = letterbox_.viewport();
  const bool fills = picture.x <= 0.0f && picture.y <= 0.0f &&
                     picture.width >= static_cast<float>(width) &&
                     picture.height >= static_cast<float>(height);
  // Clearing is the cheapest fill; the picture's background needs its own only with bars.
  SetDrawColor(renderer_, fills ? Color{background.r, background.g, background.b, 1.0f} : Color::Black());
  SDL_RenderClear(renderer_);
  if (!fills) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    FillRect({0.0f, 0.0f, Letterbox::kLogicalSize.x, Letterbox::kLogicalSize.y}, background);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  }
  PushClip({0.0f, 0.0f, Letterbox::kLogicalSize.x, Letterbox::kLogicalSize.y});
}

void Renderer::Present() { SDL_RenderPresent(renderer_); }

SDL_FRect Renderer::ToOutput(const Rect& logical) const {
  const Rect out = letterbox_.ToOutput(logical);
  return {out.x, out.y, out.width, out.height};
}

void Renderer::FillRect(const Rect& logical, const Color& color) {
  if (color.a <= 0.0f) return;
  SetDrawColor(renderer_, color);
  const SDL_FRect out = ToOutput(logical);
  SDL_RenderFillRectF(renderer_, &out);
}

void Renderer::DrawTexture(SDL_Texture* texture, const Rect& logical, const Color& tint,
                           float degrees, SDL_RendererFlip flip) {
  if (!texture || tint.a <= 0.0f) return;
  ApplyTint(texture, tint);
  const SDL_FRect out = SnapToTexture(ToOutput(logical), texture);
  if (degrees == 0.0f && flip == SDL_FLIP_NONE) {
    SDL_RenderCopyF(renderer_, texture, nullptr, &out);
  } else {
    SDL_RenderCopyExF(renderer_, texture, nullptr, &out, degrees, nullptr, flip);
  }
}

void Renderer::DrawFan(SDL_Texture* texture, Vector2 centre, Vector2 centreUv,
                       const std::vector<std::pair<Vector2, Vector2>>& rim, const Color& tint) {
  if (rim.size() < 2 || tint.a <= 0.0f) return;
  const SDL_Color color{Channel(tint.r), Channel(tint.g), Channel(tint.b), Channel(tint.a)};
  const auto vertex = [&](Vector2 logical, Vector2 uv) {
    const Vector2 out = letterbox_.ToOutput(logical);
    return SDL_Vertex{{out.x, out.y}, color, {uv.x, uv.y}};
  };
  std::vector<SDL_Vertex> vertices;
  vertices.reserve((rim.size() - 1) * 3);
  for (std::size_t i = 0; i + 1 < rim.size(); ++i) {
    vertices.push_back(vertex(centre, centreUv));
    vertices.push_back(vertex(rim[i].first, rim[i].second));
    vertices.push_back(vertex(rim[i + 1].first, rim[i + 1].second));
  }
  if (texture) {
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  }
  SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()),
                     nullptr, 0);
}

void Renderer::DrawTexturePart(SDL_Texture* texture, const SDL_Rect& source, const Rect& logical,
                               const Color& tint) {
  if (!texture || tint.a <= 0.0f) return;
  ApplyTint(texture, tint);
  const SDL_FRect out = ToOutput(logical);
  SDL_RenderCopyF(renderer_, texture, &source, &out);
}

TexturePtr Renderer::Compose(int width, int height,
                             const std::function<void(SDL_Renderer*)>& paint) {
  TexturePtr target(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                      SDL_TEXTUREACCESS_TARGET, std::max(1, width),
                                      std::max(1, height)));
  if (!target) return target;
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  if (SDL_SetRenderTarget(renderer_, target.get()) != 0) return nullptr;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  paint(renderer_);
  SDL_SetRenderTarget(renderer_, previous);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  ApplyClip();
  SDL_SetTextureBlendMode(target.get(), SDL_BLENDMODE_BLEND);
  return target;
}

void Renderer::PushClip(const Rect& logical) {
  const SDL_FRect out = ToOutput(logical);
  const SDL_Rect pixels{static_cast<int>(std::floor(out.x)), static_cast<int>(std::floor(out.y)),
                        static_cast<int>(std::ceil(out.w)), static_cast<int>(std::ceil(out.h))};
  clips_.push_back(clips_.empty() ? pixels : Intersect(clips_.back(), pixels));
  ApplyClip();
}

void Renderer::PopClip() {
  if (clips_.size() > 1) clips_.pop_back();
  ApplyClip();
}

void Renderer::ApplyClip() {
  if (clips_.empty()) {
    SDL_RenderSetClipRect(renderer_, nullptr);
  } else {
    SDL_RenderSetClipRect(renderer_, &clips_.back());
  }
}

bool Renderer::Visible(const Rect& logical) const {
  if (clips_.empty()) return true;
  const SDL_FRect out = ToOutput(logical);
  const SDL_Rect& clip = clips_.back();
  return out.x < static_cast<float>(clip.x + clip.w) && out.x + out.w > static_cast<float>(clip.x) &&
         out.y < static_cast<float>(clip.y + clip.h) && out.y + out.h > static_cast<float>(clip.y);
}

SurfacePtr Renderer::ReadPixels() const {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
  if (!surface) return surface;
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels,
                           surface->pitch) != 0) {
    return nullptr;
  }
  return surface;
}

}  // namespace anvil
