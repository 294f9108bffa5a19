/*
 * Stores rasterized pictures as BMP files and finds them again by a hash of what they were made
 * from. `Keep` only copies a picture into a pending list; `Flush` does the writing and empties the
 * list, so `Load` can find a picture only after the flush that follows its `Keep`.
 */
#include "app/RasterCache.h"

#include <spdlog/spdlog.h>

#include <cstdlib>
#include <functional>
#include <system_error>

namespace anvil {

std::optional<std::filesystem::path> RasterCache::DefaultFolder() {
  const char* cache = std::getenv("XDG_CACHE_HOME");
  // A relative path is passed over and `HOME` tried instead, as the XDG rules ask.
  if (cache && *cache && std::filesystem::path(cache).is_absolute()) {
    return std::filesystem::path(cache) / "anvilheart" / "pictures";
  }
  const char* home = std::getenv("HOME");
  if (home && *home) return std::filesystem::path(home) / ".cache" / "anvilheart" / "pictures";
  return std::nullopt;
}

std::filesystem::path RasterCache::EntryFor(const std::filesystem::path& source, int width,
                                            int height) const {
  // The overloads taking an error code do not throw here for a file that cannot be read; a name is
  // still formed.
  std::error_code error;
  const auto bytes = std::filesystem::file_size(source, error);
  const auto changed = std::filesystem::last_write_time(source, error).time_since_epoch().count();
  const std::string identity = std::filesystem::absolute(source, error).string() + "|" +
                               std::to_string(bytes) + "|" + std::to_string(changed) + "|" +
                               std::to_string(width) + "x" + std::to_string(height);
  char name[32];
  std::snprintf(name, sizeof name, "%016zx.bmp", std::hash<std::string>{}(identity));
  return folder_ / name;
}

SurfacePtr RasterCache::Load(const std::filesystem::path& source, int width, int height) const {
  const std::filesystem::path entry = EntryFor(source, width, height);
  std::error_code error;
  if (!std::filesystem::is_regular_file(entry, error)) return nullptr;
  SurfacePtr picture(SDL_LoadBMP(entry.string().c_str()));
  return picture;
}

void RasterCache::Keep(const std::filesystem::path& source, int width, int height,
                       SDL_Surface& picture) {
  // The copy lets the caller change or free its surface before the flush. The entry's name is
  // settled now, from the source file as it is at this moment.
  SurfacePtr copy(SDL_DuplicateSurface(&picture));
  if (copy) pending_.emplace_back(EntryFor(source, width, height), std::move(copy));
}

void RasterCache::Flush() {
  if (pending_.empty()) return;
  std::error_code error;
  std::filesystem::create_directories(folder_, error);
  for (const auto& [entry, picture] : pending_) {
    std::filesystem::path temporary = entry;
    // The final name appears only once the whole picture has been saved, so an interrupted write
    // leaves just a `.partial` file, which `Load` does not look for.
    temporary += ".partial";
    if (SDL_SaveBMP(picture.get(), temporary.string().c_str()) != 0) {
      spdlog::debug("picture cache entry {} not written: {}", entry.string(), SDL_GetError());
      std::filesystem::remove(temporary, error);
      continue;
    }
    std::filesystem::rename(temporary, entry, error);
    if (error) std::filesystem::remove(temporary, error);
  }
  // Entries that failed are dropped as well; they are not tried again until `Keep` is called for
  // them anew.
  pending_.clear();
}

}  // namespace anvil
