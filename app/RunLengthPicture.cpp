#include "app/RunLengthPicture.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace anvil {

namespace {

std::uint32_t AlphaOf(std::uint32_t pixel) { return pixel >> 24; }

// `over` (straight alpha) blended onto `under`, each channel (c·a + u·(255 − a)) / 255.
std::uint32_t Blend(std::uint32_t over, std::uint32_t under) {
  const std::uint32_t a = AlphaOf(over);
  const std::uint32_t na = 255 - a;
  std::uint32_t rb = (over & 0x00FF00FFu) * a + (under & 0x00FF00FFu) * na;
  std::uint32_t g = (over & 0x0000FF00u) * a + (under & 0x0000FF00u) * na;
  // Dividing each lane by 255: x / 255 == (x + 1 + (x >> 8)) >> 8 for x ≤ 255·255.
  rb = ((rb + 0x00010001u + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
  g = ((g + 0x00000100u + ((g >> 8) & 0x00FFFF00u)) >> 8) & 0x0000FF00u;
  return 0xFF000000u | rb | g;
}

// Blend for a run of see-through pixels. With SSE2, four pixels at a time, channel by channel in
// 16-bit lanes, with the same arithmetic as Blend: c·a + u·(255 − a) is at most 255·255, and
// (x + 1 + (x >> 8)) >> 8 stays within 16 bits.
void BlendRun(const std::uint32_t* over, std::uint32_t* under, int count) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i full = _mm_set1_epi16(255);
  const __m128i one = _mm_set1_epi16(1);
  const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  // Two pixels' channels in 16-bit lanes, blended.
  const auto two = [&](__m128i c, __m128i u) {
    __m128i a = _mm_shufflelo_epi16(c, _MM_SHUFFLE(3, 3, 3, 3));
    a = _mm_shufflehi_epi16(a, _MM_SHUFFLE(3, 3, 3, 3));
    const __m128i t =
        _mm_add_epi16(_mm_mullo_epi16(c, a), _mm_mullo_epi16(u, _mm_sub_epi16(full, a)));
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(t, one), _mm_srli_epi16(t, 8)), 8);
  };
  for (; i + 4 <= count; i += 4) {
    const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(over + i));
    const __m128i u = _mm_loadu_si128(reinterpret_cast<const __m128i*>(under + i));
    const __m128i low = two(_mm_unpacklo_epi8(c, zero), _mm_unpacklo_epi8(u, zero));
    const __m128i high = two(_mm_unpackhi_epi8(c, zero), _mm_unpackhi_epi8(u, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(under + i),
                     _mm_or_si128(_mm_packus_epi16(low, high), opaque));
  }
  // The soft edges of a picture are mostly runs of one to three pixels: two, then one.
  if (i + 2 <= count) {
    const __m128i c = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(over + i));
    const __m128i u = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(under + i));
    const __m128i blended = two(_mm_unpacklo_epi8(c, zero), _mm_unpacklo_epi8(u, zero));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(under + i),
                     _mm_or_si128(_mm_packus_epi16(blended, blended), opaque));
    i += 2;
  }
  if (i < count) {
    const __m128i c = _mm_cvtsi32_si128(static_cast<int>(over[i]));
    const __m128i u = _mm_cvtsi32_si128(static_cast<int>(under[i]));
    const __m128i blended = two(_mm_unpacklo_epi8(c, zero), _mm_unpacklo_epi8(u, zero));
    under[i] = static_cast<std::uint32_t>(
        _mm_cvtsi128_si32(_mm_or_si128(_mm_packus_epi16(blended, blended), opaque)));
    ++i;
  }
#endif
  for (; i < count; ++i) under[i] = Blend(over[i], under[i]);
}

// A tinted see-through run onto `under`: `over` holds alpha and the colour already scaled by it,
// so each channel is c + u·(255 − a) / 255, the division rounded down, and the top byte clear.
void BlendTintedRun(const std::uint32_t* over, std::uint32_t* under, int count) {
  for (int i = 0; i < count; ++i) {
    const std::uint32_t na = 255 - AlphaOf(over[i]);
    std::uint32_t rb = (under[i] & 0x00FF00FFu) * na;
    std::uint32_t g = (under[i] & 0x0000FF00u) * na;
    rb = ((rb + 0x00010001u + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    g = ((g + 0x00000100u + ((g >> 8) & 0x00FFFF00u)) >> 8) & 0x0000FF00u;
    under[i] = (over[i] & 0x00FFFFFFu) + rb + g;
  }
}

// x·t / 255 rounded down, for x and t of at most 255.
std::uint32_t Scaled(std::uint32_t x, std::uint32_t t) { return x * t / 255; }

}  // namespace

RunLengthPicture RunLengthPicture::Tinted(SDL_Color tint) const {
  RunLengthPicture tinted;
  tinted.width_ = width_;
  tinted.height_ = height_;
  tinted.tinted_ = true;
  tinted.opaque_ = opaque_;
  tinted.rowStarts_.reserve(rowStarts_.size());
  tinted.pixels_.reserve(pixels_.size());
  for (int y = 0; y < height_; ++y) {
    tinted.rowStarts_.push_back(static_cast<std::uint32_t>(tinted.runs_.size()));
    for (std::uint32_t r = rowStarts_[static_cast<std::size_t>(y)];
         r < rowStarts_[static_cast<std::size_t>(y) + 1]; ++r) {
      const Run& run = runs_[r];
      for (int i = 0; i < run.length; ++i) {
        const std::uint32_t pixel = pixels_[run.first + static_cast<std::uint32_t>(i)];
        const std::uint32_t a = Scaled(AlphaOf(pixel), tint.a);
        if (a == 0) {
          tinted.opaque_ = false;  // the tint made it clear: drawing leaves what is there
          continue;
        }
        const bool solid = a == 0xFF;
        if (!solid) tinted.opaque_ = false;
        std::uint32_t colour = 0;
        const std::uint8_t channels[3] = {tint.r, tint.g, tint.b};
        for (int c = 0; c < 3; ++c) {
          const int shift = 16 - 8 * c;
          std::uint32_t value = Scaled((pixel >> shift) & 0xFF, channels[c]);
          if (!solid) value = Scaled(value, a);
          colour |= value << shift;
        }
        const auto x = static_cast<std::uint16_t>(run.x + i);
        Run* last = tinted.runs_.size() > tinted.rowStarts_.back() ? &tinted.runs_.back() : nullptr;
        if (last && last->solid == solid && last->x + last->length == x) {
          ++last->length;
        } else {
          tinted.runs_.push_back({x, 1, solid, static_cast<std::uint32_t>(tinted.pixels_.size())});
        }
        tinted.pixels_.push_back(solid ? colour : (a << 24) | colour);
      }
    }
  }
  tinted.rowStarts_.push_back(static_cast<std::uint32_t>(tinted.runs_.size()));
  return tinted;
}

RunLengthPicture::RunLengthPicture(const SDL_Surface& plain)
    : width_(std::min(plain.w, 65535)), height_(plain.h) {
  rowStarts_.reserve(static_cast<std::size_t>(height_) + 1);
  for (int y = 0; y < height_; ++y) {
    rowStarts_.push_back(static_cast<std::uint32_t>(runs_.size()));
    const auto* row = static_cast<const std::uint32_t*>(plain.pixels) +
                      static_cast<std::ptrdiff_t>(y) * (plain.pitch / 4);
    for (int x = 0; x < width_;) {
      const std::uint32_t alpha = AlphaOf(row[x]);
      if (alpha == 0) {
        opaque_ = false;
        ++x;
        continue;
      }
      const bool solid = alpha == 0xFF;
      if (!solid) opaque_ = false;
      int end = x + 1;
      while (end < width_ && AlphaOf(row[end]) != 0 && (AlphaOf(row[end]) == 0xFF) == solid) ++end;
      runs_.push_back({static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(end - x), solid,
                       static_cast<std::uint32_t>(pixels_.size())});
      pixels_.insert(pixels_.end(), row + x, row + end);
      x = end;
    }
  }
  rowStarts_.push_back(static_cast<std::uint32_t>(runs_.size()));
}

void RunLengthPicture::DrawInto(SDL_Surface& target, int x, int y, const SDL_Rect& clip) const {
  const int top = std::max({y, clip.y, 0});
  const int bottom = std::min({y + height_, clip.y + clip.h, target.h});
  const int left = std::max({clip.x, 0});
  const int right = std::min(clip.x + clip.w, target.w);
  if (top >= bottom || left >= right) return;
  // Plain pointers: the copies write through pointers the compiler cannot tell from the
  // picture's own, and would read the vectors again after every run.
  const Run* const runs = runs_.data();
  const std::uint32_t* const rowStarts = rowStarts_.data();
  const std::uint32_t* const pixels = pixels_.data();
  auto* rows = static_cast<Uint8*>(target.pixels);
  if (opaque_) {
    // Every row is one solid run across the picture, its pixels row after row: a plain copy of
    // the rows' visible part.
    const int from = std::max(left, x);
    const int to = std::min(right, x + width_);
    if (from >= to) return;
    const std::uint32_t* source =
        pixels + static_cast<std::ptrdiff_t>(top - y) * width_ + (from - x);
    Uint8* destination = rows + static_cast<std::ptrdiff_t>(top) * target.pitch + from * 4;
    const auto bytes = static_cast<std::size_t>(to - from) * 4;
    for (int screenY = top; screenY < bottom; ++screenY) {
      std::memcpy(destination, source, bytes);
      source += width_;
      destination += target.pitch;
    }
    return;
  }
  if (tinted_) {
    DrawRows<true>(runs, rowStarts, pixels, rows, target.pitch, x, y, top, bottom, left, right);
  } else {
    DrawRows<false>(runs, rowStarts, pixels, rows, target.pitch, x, y, top, bottom, left, right);
  }
}

template <bool kTinted>
void RunLengthPicture::DrawRows(const Run* runs, const std::uint32_t* rowStarts,
                                const std::uint32_t* pixels, Uint8* rows, int pitch, int x, int y,
                                int top, int bottom, int left, int right) {
  for (int screenY = top; screenY < bottom; ++screenY) {
    const auto row = static_cast<std::size_t>(screenY - y);
    auto* line =
        reinterpret_cast<std::uint32_t*>(rows + static_cast<std::ptrdiff_t>(screenY) * pitch);
    const Run* const end = runs + rowStarts[row + 1];
    for (const Run* run = runs + rowStarts[row]; run != end; ++run) {
      const int start = x + run->x;
      if (start >= right) break;  // a row's runs go from the left
      const int from = std::max(start, left);
      const int to = std::min(start + run->length, right);
      if (from >= to) continue;
      const std::uint32_t* source = pixels + run->first + (from - start);
      std::uint32_t* destination = line + from;
      const int count = to - from;
      if (run->solid) {
        if (count <= 4) {
          // A short run is copied in place: a call costs more than its few pixels.
          for (int i = 0; i < count; ++i) destination[i] = source[i];
        } else {
          std::memcpy(destination, source, static_cast<std::size_t>(count) * 4);
        }
      } else if constexpr (kTinted) {
        BlendTintedRun(source, destination, count);
      } else {
        BlendRun(source, destination, count);
      }
    }
  }
}

SDL_Rect RunLengthPicture::VisibleColumns(int top, int rows) const {
  int left = width_;
  int right = 0;
  const int bottom = std::min(top + rows, height_);
  for (int row = std::max(top, 0); row < bottom; ++row) {
    const std::uint32_t first = rowStarts_[static_cast<std::size_t>(row)];
    const std::uint32_t last = rowStarts_[static_cast<std::size_t>(row) + 1];
    if (first == last) continue;
    left = std::min(left, static_cast<int>(runs_[first].x));
    right = std::max(right, static_cast<int>(runs_[last - 1].x + runs_[last - 1].length));
  }
  if (right <= left) return {0, top, 0, rows};
  return {left, top, right - left, bottom - top};
}

}  // namespace anvil
