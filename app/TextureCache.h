#pragma once

#include <SDL.h>

#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "app/RasterCache.h"
#include "app/ResourceLocator.h"
#include "app/SdlDeleter.h"
#include "app/TextureMemo.h"
#include "app/TexturePixels.h"

namespace anvil {

// The pictures of the scene as textures, loaded once and kept. An SVG is rasterized at the
// exact pixel size it is drawn at (stretched once when drawn in another shape than its own),
// so the renderer copies it without scaling (a picture drawn
// at many sizes, as a scale tween does, keeps only its latest few); a PNG is loaded at its own
// size. Pictures without any transparent pixel are marked opaque, which the renderer copies
// without blending. Large rasterized SVGs are also kept on disk by the raster cache, when one is
// given, so later starts skip rasterizing them. A picture that is missing or does not load is
// logged once and drawn as a magenta-and-black checker, so it is visible and never fatal.
// A picture drawn mirrored (a walker facing the other way) is kept mirrored too, so it is never
// turned while drawn. Used by the scene renderer's drawers.
class TextureCache {
 public:
  // `keepPixels`: the window is drawn in software, so each picture's pixels are kept for the
  // renderer to copy directly (see TexturePixels).
  TextureCache(SDL_Renderer* renderer, ResourceLocator locator,
               std::unique_ptr<RasterCache> rasterCache = nullptr, bool keepPixels = false);

  // The texture for a resource drawn `pixelWidth`×`pixelHeight` output pixels large, mirrored
  // as `flip` says; never null.
  SDL_Texture* Get(const std::string& resource, int pixelWidth, int pixelHeight,
                   SDL_RendererFlip flip = SDL_FLIP_NONE);
  // The same for a drawer that keeps `memo` for the component it draws: the texture the memo
  // holds when it is for this picture at this size and still kept; otherwise looked up, and the
  // memo made over to it.
  SDL_Texture* Get(const std::string& resource, int pixelWidth, int pixelHeight,
                   SDL_RendererFlip flip, TextureMemo& memo);
  // Whether a resource names a picture file (without loading it).
  bool Exists(const std::string& resource) const { return locator_.Find(resource).has_value(); }
  // The picture's own size in its pixels (an SVG's document size); 0×0 when it is missing.
  SDL_Point NaturalSize(const std::string& resource);
  // The same, kept in `memo` for the picture it is for.
  SDL_Point NaturalSize(const std::string& resource, TextureMemo& memo);
  // Whether the texture is the placeholder of a missing picture.
  bool IsPlaceholder(SDL_Texture* texture) const { return texture == placeholder_.get(); }

  // Called after a frame is shown: writes what the raster cache was given.
  void EndFrame();

  // Counters for tests and the benchmark.
  std::size_t loads() const { return loads_; }
  std::size_t entries() const { return textures_.size(); }

  // Sizes of one SVG kept at a time.
  static constexpr std::size_t kSizesPerPicture = 6;

 private:
  using Key = std::tuple<std::string, int, int, int>;  // resource, size, flip
  using Fixed = std::tuple<std::string, int>;          // resource, flip
  // Keys as looked up, without copying the resource's name.
  using KeyView = std::tuple<std::string_view, int, int, int>;
  using FixedView = std::tuple<std::string_view, int>;
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(const KeyView& key) const;
    std::size_t operator()(const Key& key) const {
      return (*this)(
          KeyView{std::get<0>(key), std::get<1>(key), std::get<2>(key), std::get<3>(key)});
    }
  };
  struct KeyEqual {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      return std::get<1>(a) == std::get<1>(b) && std::get<2>(a) == std::get<2>(b) &&
             std::get<3>(a) == std::get<3>(b) &&
             std::string_view(std::get<0>(a)) == std::string_view(std::get<0>(b));
    }
  };

  // Loads the picture from `file`, the locator's answer for `resource` (nothing when it found
  // none, which is reported once).
  // A texture with what the renderer is told of it.
  struct Entry {
    TexturePtr texture;
    std::unique_ptr<TexturePixels> pixels;
  };

  Entry Load(const std::string& resource, const std::optional<std::filesystem::path>& file,
             int pixelWidth, int pixelHeight, SDL_RendererFlip flip);
  SurfacePtr Rasterize(const std::filesystem::path& file, int pixelWidth, int pixelHeight);
  Entry MakeTexture(SDL_Surface& surface) const;
  void Remember(const Key& key, Entry entry);
  void ReportOnce(const std::string& resource, const std::string& problem);
  static bool IsSvg(const std::filesystem::path& file);
  TexturePtr MakePlaceholder() const;

  SDL_Renderer* renderer_;
  ResourceLocator locator_;
  std::unique_ptr<RasterCache> rasterCache_;
  bool keepPixels_;
  std::unordered_map<Key, Entry, KeyHash, KeyEqual> textures_;
  std::map<std::string, std::deque<Key>> sizesOf_;  // the SVG sizes kept, oldest first
  std::vector<Entry> retired_;  // sizes let go during this frame, freed once it is shown
  std::map<Fixed, SDL_Texture*, std::less<>> fixedSize_;  // PNGs and failures
  std::set<std::string> reported_;
  std::map<std::string, SDL_Point> naturalSizes_;
  TexturePtr placeholder_;
  std::size_t loads_ = 0;
  std::uint64_t evictions_ = 0;  // textures let go (sizes given way); makes memos stale
};

}  // namespace anvil
