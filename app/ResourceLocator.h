#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace anvil {

// Finds the file of a picture the scene names. Scenes name pictures by resource path
// ("UI/C_Knight", "art/anvil.svg"); the file may be an SVG or a PNG under the content folder,
// its art or icons subfolders, with or without the extension. Used by the texture cache.
class ResourceLocator {
 public:
  explicit ResourceLocator(std::filesystem::path contentRoot);

  // The file for a resource path, or nothing when no candidate exists.
  std::optional<std::filesystem::path> Find(std::string_view resource) const;

  const std::filesystem::path& contentRoot() const { return root_; }

 private:
  std::vector<std::filesystem::path> Candidates(const std::filesystem::path& resource) const;

  std::filesystem::path root_;
};

}  // namespace anvil
