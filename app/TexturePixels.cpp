/*
 * Reads an SDL surface once into the facts and pixel runs that drawing needs later. Of converts
 * the surface to 32-bit ARGB, and the helpers above it test alpha in that copy, which is then
 * dropped. Tinted works from the kept picture alone and fills a small store of coloured copies,
 * which changes even though the method is const.
 */
#include "app/TexturePixels.h"

#include <algorithm>

#include "app/SdlDeleter.h"

namespace anvil {

namespace {

// Needs ARGB8888 pixels and a position inside the surface; the pitch is in bytes, hence the
// division by 4.
bool Solid(const SDL_Surface& plain, int x, int y) {
  const auto* row =
      static_cast<const Uint32*>(plain.pixels) + static_cast<std::ptrdiff_t>(y) * (plain.pitch / 4);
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
  // The middle row alone settles the columns: in a row 5 wide with columns 1 to 3 opaque, the run
  // grows from 2 to [1, 4).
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

bool AllSolid(const SDL_Surface& plain) {
  for (int y = 0; y < plain.h; ++y) {
    if (!SolidRow(plain, y, 0, plain.w)) return false;
  }
  return true;
}

}  // namespace

const RunLengthPicture* TexturePixels::Tinted(SDL_Color tint) const {
  if (!picture || width * height > kLargestTinted) return nullptr;
  const std::uint32_t key = static_cast<std::uint32_t>(tint.r) << 24 |
                            static_cast<std::uint32_t>(tint.g) << 16 |
                            static_cast<std::uint32_t>(tint.b) << 8 | tint.a;
  for (const auto& [known, tinted] : tinted_) {
    if (known == key) return tinted.get();
  }
  // The first 8 new tints fill the store and the next 8 make each slot over once; the 17th gets
  // null, while kept tints are still found above.
  if (tintsMade_ == kMostTintsMade) return nullptr;
  ++tintsMade_;
  auto made = std::make_unique<RunLengthPicture>(picture->Tinted(tint));
  if (tinted_.size() < kTints) {
    tinted_.emplace_back(key, std::move(made));
    return tinted_.back().second.get();
  }
  auto& slot = tinted_[nextTint_];
  nextTint_ = (nextTint_ + 1) % kTints;
  // This destroys the slot's former picture, so a pointer given out for it earlier ends here.
  slot = {key, std::move(made)};
  return slot.second.get();
}

std::unique_ptr<TexturePixels> TexturePixels::Of(SDL_Surface& surface, bool keepCopy) {
  auto pixels = std::make_unique<TexturePixels>();
  SurfacePtr plain(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_ARGB8888, 0));
  // When the conversion fails, the result has size 0, is not opaque and keeps no picture.
  if (!plain) return pixels;
  pixels->width = plain->w;
  pixels->height = plain->h;
  if (!keepCopy) {
    pixels->opaque = AllSolid(*plain);
    return pixels;
  }
  auto picture = std::make_unique<RunLengthPicture>(*plain);
  pixels->opaque = picture->opaque();
  for (int top = 0; top < plain->h; top += kBandRows) {
    const SDL_Rect band = picture->VisibleColumns(top, kBandRows);
    if (band.w > 0) pixels->visibleBands.push_back(band);
  }
  if (!pixels->opaque) pixels->solid = SolidMiddle(*plain);
  pixels->picture = std::move(picture);
  return pixels;
}

}  // namespace anvil
