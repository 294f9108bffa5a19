/*
 * Creates a uniquely named directory, reads and writes fixture files by paths relative to it, and
 * deletes the whole tree in the destructor. Setup and file failures throw, while cleanup ignores
 * its errors because a destructor must not throw.
 */
#include "support/TempDirectory.h"

#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace anvil::testing {

TempDirectory::TempDirectory() {
  std::string pattern =
      (std::filesystem::temp_directory_path() / "anvilheart-test-XXXXXX").string();
  // mkdtemp overwrites the six X's in place, so pattern holds the real name afterwards.
  if (mkdtemp(pattern.data()) == nullptr) {
    throw std::runtime_error("cannot create a temporary directory from " + pattern);
  }
  path_ = pattern;
}

TempDirectory::~TempDirectory() {
  std::error_code ignored;
  // Tests may leave read-only folders behind; give write permission back so removal works.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ignored);
  // Each folder gets its permissions before the increment that steps into it, so a locked
  // subfolder can still be walked. An error turns the iterator into the end iterator, which stops
  // the loop.
  for (auto it = std::filesystem::recursive_directory_iterator(path_, ignored);
       it != std::filesystem::recursive_directory_iterator(); it.increment(ignored)) {
    if (it->is_directory(ignored)) {
      std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                   std::filesystem::perm_options::add, ignored);
    }
  }
  std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path TempDirectory::Write(std::string_view relativePath,
                                           std::string_view contents) const {
  const auto target = path_ / relativePath;
  std::filesystem::create_directories(target.parent_path());
  std::ofstream out(target, std::ios::binary | std::ios::trunc);
  out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
  // A failed open shows up here too, since writing to an unopened stream sets its error state.
  if (!out) {
    throw std::runtime_error("cannot write fixture file " + target.string());
  }
  return target;
}

std::string TempDirectory::Read(std::string_view relativePath) const {
  std::ifstream in(path_ / relativePath, std::ios::binary);
  if (!in) {
    throw std::runtime_error("cannot read " + (path_ / relativePath).string());
  }
  std::ostringstream contents;
  // An empty file makes this insertion set the failbit, yet str() still returns an empty string.
  contents << in.rdbuf();
  return contents.str();
}

bool TempDirectory::Exists(std::string_view relativePath) const {
  return std::filesystem::exists(path_ / relativePath);
}

std::vector<std::string> TempDirectory::List(std::string_view relativeDir) const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(path_ / relativeDir)) {
    names.push_back(entry.path().filename().string());
  }
  // directory_iterator gives no fixed order, so sorting makes the result comparable.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace anvil::testing
