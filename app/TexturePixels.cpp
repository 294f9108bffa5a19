#include "app/TexturePixels.h"

#include <algorithm>

namespace anvil {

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
