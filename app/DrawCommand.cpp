/*
 * Turns one recorded drawing call into the rectangles and hash a frame comparison needs, and later
 * replays it. Seal must run once the fields are final, since Mark, Covers and SameAs rely on the
 * bounds, covers and hash it leaves. Bounds err on the large side and covers, where not exact, on
 * the small side, so rounding in the renderer can cause extra repainting but not a missed change.
 * Run first tries to copy kept pixels straight into the surface and falls back to SDL calls when
 * that is not possible.
 */
#include "app/DrawCommand.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>

#include "app/PixelRects.h"

namespace anvil {

namespace {

// Mixes the words that tell commands apart into a hash: two lanes, each word folded in with
// one multiply, so a command's hash costs a few cycles a word rather than a long chain.
class Hasher {
 public:
  void Add(std::uint64_t value) {
    std::uint64_t& lane = lanes_[next_];
    lane = (lane ^ value) * 0x9e3779b97f4a7c15ull;
    next_ ^= 1;
  }
  void Add(float a, float b) {
    // The bits are hashed, not the value: 0.0 and -0.0 compare equal yet hash apart, which makes
    // SameAs say no and costs a repaint.
    Add(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(a)) << 32 |
        std::bit_cast<std::uint32_t>(b));
  }
  void Add(int a, int b) {
    Add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(a)) << 32 |
        static_cast<std::uint32_t>(b));
  }
  static std::uint64_t Word(const SDL_Color& c) {
    return static_cast<std::uint64_t>(c.r) | static_cast<std::uint64_t>(c.g) << 8 |
           static_cast<std::uint64_t>(c.b) << 16 | static_cast<std::uint64_t>(c.a) << 24;
  }
  void Add(const SDL_Rect& r) {
    Add(r.x, r.y);
    Add(r.w, r.h);
  }
  void Add(const SDL_FRect& r) {
    Add(r.x, r.y);
    Add(r.w, r.h);
  }
  std::size_t value() const {
    // The second lane is rotated by 35 bits first, so that two equal lanes do not simply cancel;
    // the upper half is then folded into the lower.
    const std::uint64_t h = lanes_[0] ^ (lanes_[1] >> 29 | lanes_[1] << 35);
    return static_cast<std::size_t>(h ^ (h >> 32));
  }

 private:
  std::uint64_t lanes_[2] = {0x243f6a8885a308d3ull, 0x13198a2e03707344ull};
  int next_ = 0;
};

// The whole pixels a float rectangle can reach, one to spare on every side: the software
// renderer rounds target positions and sizes its own way.
SDL_Rect Reach(float left, float top, float right, float bottom) {
  // From 10.4 to 20.2 the edges become 9 and 22, a width of 13.
  const int x0 = static_cast<int>(std::floor(left)) - 1;
  const int y0 = static_cast<int>(std::floor(top)) - 1;
  const int x1 = static_cast<int>(std::ceil(right)) + 1;
  const int y1 = static_cast<int>(std::ceil(bottom)) + 1;
  return {x0, y0, x1 - x0, y1 - y0};
}

// The whole pixels a float rectangle surely covers, one short on every side.
SDL_Rect Inside(float left, float top, float right, float bottom) {
  const int x0 = static_cast<int>(std::ceil(left)) + 1;
  const int y0 = static_cast<int>(std::ceil(top)) + 1;
  const int x1 = static_cast<int>(std::floor(right)) - 1;
  const int y1 = static_cast<int>(std::floor(bottom)) - 1;
  // A thin rectangle has no sure inside: from 10.5 to 12.5 the edges become 12 and 11, and the
  // width is held at 0.
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) {
  return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

bool SameRect(const SDL_FRect& a, const SDL_FRect& b) {
  return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

bool SameColor(const SDL_Color& a, const SDL_Color& b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

}  // namespace

bool DrawCommand::Seal() {
  SDL_Rect extent{0, 0, 0, 0};
  switch (kind) {
    case Kind::Fill:
    case Kind::Copy:
    case Kind::CopyPart:
      extent = Reach(target.x, target.y, target.x + target.w, target.y + target.h);
      break;
    case Kind::CopyTurned: {
      // Half sizes of the upright box around the turned rectangle: at 90 degrees a 40 by 20 target
      // gets 11 and 21, one pixel of each being slack on top of Reach's.
      const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
      const float c = std::fabs(std::cos(radians));
      const float s = std::fabs(std::sin(radians));
      const float halfW = (target.w * c + target.h * s) * 0.5f + 1.0f;
      const float halfH = (target.w * s + target.h * c) * 0.5f + 1.0f;
      const float cx = target.x + target.w * 0.5f;
      const float cy = target.y + target.h * 0.5f;
      extent = Reach(cx - halfW, cy - halfH, cx + halfW, cy + halfH);
      break;
    }
    case Kind::Fan: {
      if (vertices.empty()) return false;
      float left = vertices.front().position.x;
      float right = left;
      float top = vertices.front().position.y;
      float bottom = top;
      for (const SDL_Vertex& v : vertices) {
        left = std::min(left, v.position.x);
        right = std::max(right, v.position.x);
        top = std::min(top, v.position.y);
        bottom = std::max(bottom, v.position.y);
      }
      extent = Reach(left, top, right, bottom);
      break;
    }
  }
  // On false, covers and hash keep whatever they held before, so such a command must be dropped
  // rather than compared.
  if (!PixelRects::Intersect(extent, clip, bounds)) return false;
  covers = {0, 0, 0, 0};
  // Only unblended fills and whole copies qualify; part copies, turned copies and fans claim no
  // cover here, which at worst costs a needless redraw.
  const bool opaque = blend == SDL_BLENDMODE_NONE && (kind == Kind::Fill || kind == Kind::Copy);
  if (opaque) {
    const SDL_Rect inner = Inside(target.x, target.y, target.x + target.w, target.y + target.h);
    if (!PixelRects::Intersect(inner, clip, covers)) covers = {0, 0, 0, 0};
  } else if (kept && kept->solid.w > 0 && color.a == 255) {
    // A kept copy lands on whole pixels at its own size, its solid middle exactly.
    const SDL_Rect solid{static_cast<int>(target.x) + kept->solid.x,
                         static_cast<int>(target.y) + kept->solid.y, kept->solid.w, kept->solid.h};
    if (!PixelRects::Intersect(solid, clip, covers)) covers = {0, 0, 0, 0};
  }

  Hasher h;
  // Kind takes the low 8 bits, blend starts at bit 8 and the colour at bit 32. A collision does no
  // harm, as SameAs compares the fields too.
  h.Add(static_cast<std::uint64_t>(kind) | static_cast<std::uint64_t>(blend) << 8 |
        Hasher::Word(color) << 32);
  h.Add(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(texture)));
  h.Add(source);
  h.Add(target);
  h.Add(degrees, 0.0f);
  h.Add(clip);
  for (const SDL_Vertex& v : vertices) {
    h.Add(v.position.x, v.position.y);
    h.Add(v.tex_coord.x, v.tex_coord.y);
    h.Add(Hasher::Word(v.color));
  }
  hash = h.value();
  return true;
}

bool DrawCommand::CopyPixels(SDL_Renderer* renderer, const SDL_Rect& within,
                             SDL_Surface& screen) const {
  const bool tinted = color.r != 255 || color.g != 255 || color.b != 255 || color.a != 255;
  // Tinted pixels are laid as SDL lays them on a surface without alpha; on any other, SDL draws.
  const RunLengthPicture* picture =
      !tinted ? kept->picture.get()
              : (screen.format->format == SDL_PIXELFORMAT_RGB888 ? kept->Tinted(color) : nullptr);
  if (!picture) return false;
  // The renderer's queued drawing lands first.
  SDL_RenderFlush(renderer);
  picture->DrawInto(screen, static_cast<int>(target.x), static_cast<int>(target.y), within);
  return true;
}

void DrawCommand::Mark(std::vector<SDL_Rect>& marked) const {
  if (!kept) {
    marked.push_back(bounds);
    return;
  }
  const int x = static_cast<int>(target.x);
  const int y = static_cast<int>(target.y);
  // Bands are relative to the picture's corner, so each is moved to the target before it is
  // clipped; a band wholly outside the clip adds nothing.
  for (const SDL_Rect& band : kept->visibleBands) {
    const SDL_Rect placed{x + band.x, y + band.y, band.w, band.h};
    SDL_Rect part{};
    if (PixelRects::Intersect(placed, clip, part)) marked.push_back(part);
  }
}

bool DrawCommand::Covers(const SDL_Rect& rect) const {
  // An empty `covers` hides nothing, not even an empty rect at the origin. A cover at 10 with
  // width 20 holds a rect at 12 up to width 18, as both end at 30.
  return covers.w > 0 && covers.h > 0 && rect.x >= covers.x && rect.y >= covers.y &&
         rect.x + rect.w <= covers.x + covers.w && rect.y + rect.h <= covers.y + covers.h;
}

bool DrawCommand::SameAs(const DrawCommand& other) const {
  // The hash goes first because it settles most unequal pairs at once; memcmp is skipped for empty
  // lists, whose data() may be null.
  return hash == other.hash && kind == other.kind && texture == other.texture &&
         blend == other.blend && SameColor(color, other.color) && SameRect(source, other.source) &&
         SameRect(target, other.target) && degrees == other.degrees && SameRect(clip, other.clip) &&
         vertices.size() == other.vertices.size() &&
         (vertices.empty() || std::memcmp(vertices.data(), other.vertices.data(),
                                          vertices.size() * sizeof(SDL_Vertex)) == 0);
}

void DrawCommand::Run(SDL_Renderer* renderer, const SDL_Rect& within, SDL_Surface* screen) const {
  if (screen && kept && CopyPixels(renderer, within, *screen)) return;
  // The command's own clip is not applied here, so `within` must already lie inside it.
  SDL_RenderSetClipRect(renderer, &within);
  // SDL keeps these settings on the texture, so what an earlier command left must be overwritten
  // before each draw.
  if (texture) {
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    SDL_SetTextureBlendMode(texture, blend);
  }
  switch (kind) {
    case Kind::Fill:
      SDL_SetRenderDrawBlendMode(renderer, blend);
      SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
      SDL_RenderFillRectF(renderer, &target);
      break;
    case Kind::Copy:
      SDL_RenderCopyF(renderer, texture, nullptr, &target);
      break;
    case Kind::CopyPart:
      SDL_RenderCopyF(renderer, texture, &source, &target);
      break;
    case Kind::CopyTurned:
      SDL_RenderCopyExF(renderer, texture, nullptr, &target, degrees, nullptr, SDL_FLIP_NONE);
      break;
    case Kind::Fan:
      // With no index list, SDL takes the vertices in order, three to a triangle.
      SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()),
                         nullptr, 0);
      break;
  }
}

}  // namespace anvil
