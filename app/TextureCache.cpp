/*
 * Serves pictures as textures from memory and loads a picture when it is first needed. A request
 * is answered from the drawer's memo if it has one, then from pictures whose texture serves any
 * size, then from those kept per size; only after that is a file read, mirrored and uploaded.
 * Textures pushed out by newer sizes wait in a list until the end of the frame, and a counter of
 * such removals tells memos that their pointers may be stale. Callers get raw pointers, while the
 * cache keeps ownership.
 */
#include "app/TextureCache.h"

#include <SDL_image.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <array>
#include <chrono>

#include "app/AsciiCase.h"
#include "app/Renderer.h"
#include "app/SvgDimensions.h"

namespace anvil {

namespace {

// The rasterizer keeps the picture's aspect; a picture drawn stretched into another shape is
// stretched here once, so every frame copies it without scaling.
SurfacePtr StretchedTo(SurfacePtr surface, int width, int height) {
  if (!surface || (surface->w == width && surface->h == height)) return surface;
  // Both surfaces share one 32-bit format because SDL_SoftStretchLinear accepts nothing else; if
  // any step fails, the unstretched picture is returned.
  SurfacePtr source(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  SurfacePtr exact(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!source || !exact ||
      SDL_SoftStretchLinear(source.get(), nullptr, exact.get(), nullptr) != 0) {
    return surface;
  }
  return exact;
}

// The picture turned over as `flip` says, by moving its pixels once.
SurfacePtr Mirrored(SurfacePtr surface, SDL_RendererFlip flip) {
  if (!surface || flip == SDL_FLIP_NONE) return surface;
  SurfacePtr plain(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  SurfacePtr turned(
      SDL_CreateRGBSurfaceWithFormat(0, surface->w, surface->h, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!plain || !turned) return surface;
  const bool across = (flip & SDL_FLIP_HORIZONTAL) != 0;
  const bool down = (flip & SDL_FLIP_VERTICAL) != 0;
  for (int y = 0; y < plain->h; ++y) {
    // Rows are stepped by the pitch, which may exceed the width; dividing by 4 turns its bytes
    // into pixels. Turned upside down, a picture 10 high fills row 0 from row 9.
    const auto* from =
        static_cast<const Uint32*>(plain->pixels) +
        static_cast<std::ptrdiff_t>(down ? plain->h - 1 - y : y) * (plain->pitch / 4);
    auto* to =
        static_cast<Uint32*>(turned->pixels) + static_cast<std::ptrdiff_t>(y) * (turned->pitch / 4);
    for (int x = 0; x < plain->w; ++x) to[x] = from[across ? plain->w - 1 - x : x];
  }
  return turned;
}

}  // namespace

std::size_t TextureCache::KeyHash::operator()(const KeyView& key) const {
  std::size_t hash = std::hash<std::string_view>{}(std::get<0>(key));
  for (const int part : {std::get<1>(key), std::get<2>(key), std::get<3>(key)}) {
    hash ^= static_cast<std::size_t>(part) + 0x9e3779b97f4a7c15ull + (hash << 6) + (hash >> 2);
  }
  return hash;
}

TextureCache::TextureCache(SDL_Renderer* renderer, ResourceLocator locator,
                           std::unique_ptr<RasterCache> rasterCache, bool keepPixels)
    : renderer_(renderer),
      locator_(std::move(locator)),
      rasterCache_(std::move(rasterCache)),
      keepPixels_(keepPixels),
      placeholder_(MakePlaceholder()) {}

SDL_Texture* TextureCache::Get(const std::string& resource, int pixelWidth, int pixelHeight,
                               SDL_RendererFlip flip) {
  // Asked first because a picture in this map has one texture for any size, so the requested size
  // must not cause a miss.
  if (const auto fixed = fixedSize_.find(FixedView{resource, flip}); fixed != fixedSize_.end()) {
    return fixed->second;
  }
  // The clamp turns a size of 0 into 1 and 5000 into 4096, so larger requests share the 4096
  // texture.
  const KeyView wanted{resource, std::clamp(pixelWidth, 1, 4096), std::clamp(pixelHeight, 1, 4096),
                       flip};
  if (const auto found = textures_.find(wanted); found != textures_.end()) {
    return found->second.texture.get();
  }
  const Key key{resource, std::get<1>(wanted), std::get<2>(wanted), flip};
  const Fixed fixedKey{resource, flip};
  const auto file = locator_.Find(resource);
  Entry loaded = Load(resource, file, std::get<1>(key), std::get<2>(key), flip);
  if (!loaded.texture) {
    // Remembering the failure stops the file from being tried again on later requests with this
    // flip, at any size.
    fixedSize_[fixedKey] = placeholder_.get();
    return placeholder_.get();
  }
  SDL_Texture* raw = loaded.texture.get();
  if (file && !IsSvg(*file)) {
    fixedSize_[fixedKey] = raw;
    // Size 0 by 0 cannot match a clamped request; this entry only owns the texture that fixedSize_
    // points to, and it stays out of the eviction in Remember.
    textures_.emplace(Key{resource, 0, 0, flip}, std::move(loaded));
  } else {
    Remember(key, std::move(loaded));
  }
  return raw;
}

SDL_Texture* TextureCache::Get(const std::string& resource, int pixelWidth, int pixelHeight,
                               SDL_RendererFlip flip, TextureMemo& memo) {
  // Any eviction makes the memo stale, even one of another picture, because the counter does not
  // tell which texture went; the cost is one more lookup.
  if (memo.texture && memo.evictions == evictions_ && memo.width == pixelWidth &&
      memo.height == pixelHeight && memo.flip == flip && memo.resource == resource) {
    return memo.texture;
  }
  SDL_Texture* texture = Get(resource, pixelWidth, pixelHeight, flip);
  if (memo.resource != resource) {
    memo.resource.assign(resource);
    memo.naturalKnown = false;
  }
  memo.width = pixelWidth;
  memo.height = pixelHeight;
  memo.flip = flip;
  memo.texture = texture;
  // Read after Get, which may itself evict; an earlier count would make this memo stale at once.
  memo.evictions = evictions_;
  return texture;
}

void TextureCache::Remember(const Key& key, Entry entry) {
  // There is one list per resource, so mirrored and plain copies share the six places. The order
  // is that of loading, not of use: a seventh entry pushes out the first one loaded.
  std::deque<Key>& sizes = sizesOf_[std::get<0>(key)];
  if (sizes.size() >= kSizesPerPicture) {
    // The oldest size may still be drawn by this frame's commands: it goes when the frame is
    // shown.
    if (auto oldest = textures_.find(sizes.front()); oldest != textures_.end()) {
      retired_.push_back(std::move(oldest->second));
      textures_.erase(oldest);
      ++evictions_;
    }
    sizes.pop_front();
  }
  sizes.push_back(key);
  textures_.emplace(key, std::move(entry));
}

TextureCache::Entry TextureCache::Load(const std::string& resource,
                                       const std::optional<std::filesystem::path>& file,
                                       int pixelWidth, int pixelHeight, SDL_RendererFlip flip) {
  if (!file) {
    ReportOnce(resource, "no such picture under " + locator_.contentRoot().string());
    return {};
  }
  const auto start = std::chrono::steady_clock::now();
  SurfacePtr surface = IsSvg(*file) ? Rasterize(*file, pixelWidth, pixelHeight)
                                    : SurfacePtr(IMG_Load(file->string().c_str()));
  // Counts each attempt on a file that was found, failed ones included.
  ++loads_;
  if (!surface) {
    ReportOnce(resource, file->string() + " does not load: " + IMG_GetError());
    return {};
  }
  // Turned only after Rasterize has dealt with the raster cache, so the copy kept there is
  // unmirrored and serves each flip.
  surface = Mirrored(std::move(surface), flip);
  Entry texture = MakeTexture(*surface);
  spdlog::debug(
      "picture {} at {}x{} loaded in {:.1f} ms", resource, pixelWidth, pixelHeight,
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  return texture;
}

SurfacePtr TextureCache::Rasterize(const std::filesystem::path& file, int pixelWidth,
                                   int pixelHeight) {
  // At the 4096 limit set in Get the product is 16,777,216, which fits in an int.
  const bool large = pixelWidth * pixelHeight >= RasterCache::kMinimumPixels;
  if (large && rasterCache_) {
    if (SurfacePtr kept = rasterCache_->Load(file, pixelWidth, pixelHeight)) return kept;
  }
  // A damaged or enormous document is refused before the rasterizer sees it.
  if (const Result<SDL_Point> own = SvgDimensions::OfFile(file); !own) {
    // Load reports what IMG_GetError returns, so the reason is passed that way; "%s" keeps percent
    // signs in it from being read as formats.
    IMG_SetError("%s", own.error().c_str());
    return nullptr;
  }
  SDL_RWops* stream = SDL_RWFromFile(file.string().c_str(), "rb");
  if (!stream) return nullptr;
  // A file that is not SVG at all is refused before the rasterizer sees it.
  SurfacePtr surface(IMG_isSVG(stream) ? IMG_LoadSizedSVG_RW(stream, pixelWidth, pixelHeight)
                                       : nullptr);
  if (!surface && IMG_GetError()[0] == '\0') IMG_SetError("not an SVG document");
  // IMG_LoadSizedSVG_RW leaves the stream open, so it is closed here whether or not a picture came
  // out.
  SDL_RWclose(stream);
  // Comes before Keep, so the raster cache receives the picture after stretching.
  surface = StretchedTo(std::move(surface), pixelWidth, pixelHeight);
  if (surface && large && rasterCache_) rasterCache_->Keep(file, pixelWidth, pixelHeight, *surface);
  return surface;
}

TextureCache::Entry TextureCache::MakeTexture(SDL_Surface& surface) const {
  Entry entry;
  entry.texture.reset(SDL_CreateTextureFromSurface(renderer_, &surface));
  if (!entry.texture) return entry;
  SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
  entry.pixels = TexturePixels::Of(surface, keepPixels_);
  Renderer::Describe(entry.texture.get(), entry.pixels.get());
  return entry;
}

void TextureCache::EndFrame() {
  retired_.clear();
  if (rasterCache_) rasterCache_->Flush();
}

SDL_Point TextureCache::NaturalSize(const std::string& resource, TextureMemo& memo) {
  if (memo.resource != resource) {
    memo.resource.assign(resource);
    // The memo now names the new picture, so a texture left from the old one could pass the check
    // in Get.
    memo.texture = nullptr;
    memo.naturalKnown = false;
  }
  if (!memo.naturalKnown) {
    memo.natural = NaturalSize(resource);
    memo.naturalKnown = true;
  }
  return memo.natural;
}

SDL_Point TextureCache::NaturalSize(const std::string& resource) {
  if (const auto found = naturalSizes_.find(resource); found != naturalSizes_.end()) {
    return found->second;
  }
  SDL_Point size{0, 0};
  if (const auto file = locator_.Find(resource)) {
    if (IsSvg(*file)) {
      // An SVG's own size is read from the document, never by drawing it at that size.
      const Result<SDL_Point> own = SvgDimensions::OfFile(*file);
      if (own) {
        size = *own;
      } else {
        ReportOnce(resource, file->string() + " does not load: " + own.error());
      }
    } else if (SurfacePtr surface{IMG_Load(file->string().c_str())}) {
      size = {surface->w, surface->h};
    }
  }
  // A failure is kept as 0 by 0, so the file is not opened again on the next call.
  naturalSizes_[resource] = size;
  return size;
}

bool TextureCache::IsSvg(const std::filesystem::path& file) {
  return ToLowerAscii(file.extension().string()) == ".svg";
}

void TextureCache::ReportOnce(const std::string& resource, const std::string& problem) {
  // The insertion succeeds only for a new name, so a second problem with the same resource is not
  // logged even if it differs.
  if (reported_.insert(resource).second) {
    spdlog::error("picture '{}' is drawn as a placeholder: {}", resource, problem);
  }
}

TexturePtr TextureCache::MakePlaceholder() const {
  constexpr int kSide = 8;
  std::array<Uint32, kSide * kSide> pixels{};
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      // The squares are two pixels wide: in row 0, x of 0 and 1 are magenta, 2 and 3 black.
      const bool magenta = ((x / 2) + (y / 2)) % 2 == 0;
      pixels[static_cast<std::size_t>(y * kSide + x)] = magenta ? 0xFFFF00FFu : 0xFF000000u;
    }
  }
  TexturePtr texture(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                       SDL_TEXTUREACCESS_STATIC, kSide, kSide));
  if (!texture) return texture;
  SDL_UpdateTexture(texture.get(), nullptr, pixels.data(), kSide * 4);
  // Nearest scaling keeps the squares sharp when the 8 by 8 picture is enlarged.
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeNearest);
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  return texture;
}

}  // namespace anvil
