/*
 * Picks the content folder: the one beside the running executable when its lang folder exists,
 * otherwise the path compiled in.
 */
#include "app/ContentLocation.h"

#include <system_error>

namespace anvil {

std::filesystem::path ContentLocation::InstalledBeside(const std::filesystem::path& executable) {
  return executable.parent_path().parent_path() / "share" / "anvilheart" / "content";
}

std::filesystem::path ContentLocation::SourceTree() { return ANVILHEART_DEFAULT_CONTENT_DIR; }

std::filesystem::path ContentLocation::Default() {
  std::error_code error;
  // Where the link can't be read, `error` is set and the source tree serves.
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) {
    const std::filesystem::path installed = InstalledBeside(self);
    if (std::filesystem::is_directory(installed / "lang", error)) return installed;
  }
  return SourceTree();
}

}  // namespace anvil
