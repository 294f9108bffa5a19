#pragma once

#include <SDL.h>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/SdlDeleter.h"

namespace anvil {

// Keeps large rasterized SVG pictures (the station backgrounds, the world map) on disk, so a
// later start draws its first frame without rasterizing them again. An entry is named after
// the source file's path, size and modification time and the pixel size, so a changed picture
// is never served stale. Entries are written after the frame that made them (never while the
// first frame is drawn), through a temporary file; an entry that does not read is ignored and
// written again. Used by the texture cache; the launcher puts it under the user's cache folder
// ($XDG_CACHE_HOME/anvilheart or ~/.cache/anvilheart).
class RasterCache {
 public:
  explicit RasterCache(std::filesystem::path folder) : folder_(std::move(folder)) {}

  // The folder a played game uses, from the environment; none when no home is known.
  static std::optional<std::filesystem::path> DefaultFolder();

  // Pictures smaller than this many pixels are quick to rasterize and not kept.
  static constexpr int kMinimumPixels = 256 * 256;

  // The picture rasterized from `source` when asked for at width×height, if it was kept.
  SurfacePtr Load(const std::filesystem::path& source, int width, int height) const;
  // Remembers a rasterized picture; it is written at the next Flush.
  void Keep(const std::filesystem::path& source, int width, int height, SDL_Surface& picture);
  // Writes what was kept since the last flush.
  void Flush();

  const std::filesystem::path& folder() const { return folder_; }

 private:
  std::filesystem::path EntryFor(const std::filesystem::path& source, int width, int height) const;

  std::filesystem::path folder_;
  std::vector<std::pair<std::filesystem::path, SurfacePtr>> pending_;
};

}  // namespace anvil
