#include "app/TexturePixels.h"

#include <algorithm>

namespace anvil {

namespace {

bool Solid(const SDL_Surface& plain, int x, int y) {
  const auto* row = static_cast<const Uint32*>(plain.pixels) + static_cast<std::ptrdiff_t>(y) * (plain.pitch / 4);
  return (row[x] >> 24) == 0xFF;
}

bool SolidRow(const SDL_Surface& plain, int y, int left, int right) {
  for (int x = left; x < right; ++x) {
    if (!Solid(plain, x, y)) return false;
  }
  return true;
}

// The opaque run through the middle pixel of the middle row, grown up and down while whole rows
// of that run stay opaque.
SDL_Rect SolidMiddle(const SDL_Surface& plain) {
  const int cx = plain.w / 2;
  const int cy = plain.h / 2;
  if (plain.w == 0 || plain.h == 0 || !Solid(plain, cx, cy)) return {0, 0, 0, 0};
  int left = cx;
  int right = cx + 1;
  while (left > 0 && Solid(plain, left - 1, cy)) --left;
  while (right < plain.w && Solid(plain, right, cy)) ++right;
  int top = cy;
  int bottom = cy + 1;
  while (top > 0 && SolidRow(plain, top - 1, left, right)) --top;
  while (bottom < plain.h && SolidRow(plain, bottom, left, right)) ++bottom;
  return {left, top, right - left, bottom - top};
}

}  // namespace

std::unique_ptr<TexturePixels> TexturePixels::Of(SDL_Surface& surface, bool keepCopy) {
  auto pixels = std::make_unique<TexturePixels>();
  SurfacePtr plain(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_ARGB8888, 0));
  if (!plain) return pixels;
  pixels->width = plain->w;
  pixels->height = plain->h;
  std::vector<SDL_Rect> visible;
  bool opaque = true;
  for (int top = 0; top < plain->h; top += kBandRows) {
    const int rows = std::min(kBandRows, plain->h - top);
    int left = plain->w;
    int right = -1;
    for (int y = top; y < top + rows; ++y) {
      const auto* row = static_cast<const Uint32*>(plain->pixels) +
                        static_cast<std::ptrdiff_t>(y) * (plain->pitch / 4);
      for (int x = 0; x < plain->w; ++x) {
        const Uint32 alpha = row[x] >> 24;
        if (alpha != 0xFF) opaque = false;
        if (alpha != 0) {
          left = std::min(left, x);
          right = std::max(right, x);
        }
      }
    }
    if (right >= left) visible.push_back({left, top, right - left + 1, rows});
  }
  pixels->opaque = opaque;
  if (!keepCopy) return pixels;
  pixels->kept = true;
  if (opaque) {
    SDL_SetSurfaceBlendMode(plain.get(), SDL_BLENDMODE_NONE);
    pixels->surface = std::move(plain);
    return pixels;
  }
  pixels->solid = SolidMiddle(*plain);
  SDL_SetSurfaceBlendMode(plain.get(), SDL_BLENDMODE_NONE);
  for (const SDL_Rect& area : visible) {
    SurfacePtr band(SDL_CreateRGBSurfaceWithFormat(0, area.w, area.h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!band) return pixels;
    SDL_Rect from = area;
    SDL_BlitSurface(plain.get(), &from, band.get(), nullptr);
    SDL_SetSurfaceBlendMode(band.get(), SDL_BLENDMODE_BLEND);
    SDL_SetSurfaceRLE(band.get(), 1);
    pixels->bands.push_back({area, std::move(band)});
  }
  return pixels;
}

}  // namespace anvil
