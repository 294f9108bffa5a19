#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace anvil::testing {

// A fresh, empty directory under the system's temporary folder, removed with everything in it
// when the object goes. Tests use it as the player's data directory or as a content folder
// holding small fixture files.
class TempDirectory {
 public:
  TempDirectory();
  TempDirectory(const TempDirectory&) = delete;
  TempDirectory& operator=(const TempDirectory&) = delete;
  ~TempDirectory();

  const std::filesystem::path& Path() const { return path_; }

  // Fixture files, by path relative to the directory; parent folders are created.
  std::filesystem::path Write(std::string_view relativePath, std::string_view contents) const;
  std::string Read(std::string_view relativePath) const;
  bool Exists(std::string_view relativePath) const;

  // Names of the entries directly inside `relativeDir` (the directory itself by default), sorted.
  std::vector<std::string> List(std::string_view relativeDir = "") const;

 private:
  std::filesystem::path path_;
};

}  // namespace anvil::testing
