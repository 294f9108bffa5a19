#pragma once

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <tuple>

#include "app/ResourceLocator.h"
#include "app/SdlHandles.h"

namespace anvil {

// The pictures of the scene as GPU textures, loaded once and kept. An SVG is rasterized at
// the pixel size it is drawn at (rounded up to a few pixels so a small change of size reuses
// the texture), a PNG is loaded at its own size. A picture that is missing or does not load is
// logged once and drawn as a magenta-and-black checker, so it is visible and never fatal.
// Used by the scene renderer's drawers.
class TextureCache {
 public:
  TextureCache(SDL_Renderer* renderer, ResourceLocator locator);

  // The texture for a resource drawn `pixelWidth`×`pixelHeight` output pixels large; never null.
  SDL_Texture* Get(const std::string& resource, int pixelWidth, int pixelHeight);
  // Whether a resource names a picture file (without loading it).
  bool Exists(const std::string& resource) const { return locator_.Find(resource).has_value(); }
  // The picture's own size in its pixels (an SVG's document size); 0×0 when it is missing.
  SDL_Point NaturalSize(const std::string& resource);
  // Whether the resource resolved to a loadable picture (false once it fell back).
  bool IsPlaceholder(SDL_Texture* texture) const { return texture == placeholder_.get(); }

  // Counters for tests and the benchmark.
  std::size_t loads() const { return loads_; }
  std::size_t entries() const { return textures_.size(); }

  static int QuantizeSize(int pixels);

 private:
  using Key = std::tuple<std::string, int, int>;

  TexturePtr Load(const std::string& resource, int pixelWidth, int pixelHeight);
  TexturePtr LoadFile(const std::filesystem::path& file, int pixelWidth, int pixelHeight) const;
  void ReportOnce(const std::string& resource, const std::string& problem);
  static bool IsSvg(const std::filesystem::path& file);
  TexturePtr MakePlaceholder() const;

  SDL_Renderer* renderer_;
  ResourceLocator locator_;
  std::map<Key, TexturePtr> textures_;
  std::map<std::string, SDL_Texture*> fixedSize_;  // PNGs and failures, by resource
  std::set<std::string> reported_;
  std::map<std::string, SDL_Point> naturalSizes_;
  TexturePtr placeholder_;
  std::size_t loads_ = 0;
};

}  // namespace anvil
