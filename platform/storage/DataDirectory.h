#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/storage/Result.h"

namespace anvil {

// The folder that holds everything the game keeps for the player: the saved-game slots, the
// preference file and the files of the local services. The front end opens it once at start
// (from `--data-dir DIR` or the environment) and hands it to every service that stores files.
//
// Where it is, first match wins:
//   1. the explicit path (the `--data-dir` option),
//   2. $ANVILHEART_DATA_DIR,
//   3. $XDG_DATA_HOME/anvilheart (only when XDG_DATA_HOME is an absolute path),
//   4. $HOME/.local/share/anvilheart.
// Empty variables count as unset. Relative paths in 1 and 2 are taken from the working folder.
class DataDirectory {
 public:
  // Reads an environment variable; returns nothing when it is unset.
  using EnvironmentLookup = std::function<std::optional<std::string>(const char* name)>;
  static EnvironmentLookup ProcessEnvironment();

  // Choosing the folder without touching the disk.
  static Result<std::filesystem::path> Resolve(
      const std::optional<std::filesystem::path>& explicitPath,
      const EnvironmentLookup& environment);

  // Choosing the folder and creating it; fails with a clear message when it cannot be created
  // or is not a writable folder. Opening a folder (or a subfolder) also sweeps away the
  // temporary files of saves that a killed run left halfway.
  static Result<DataDirectory> Open(const std::optional<std::filesystem::path>& explicitPath,
                                    const EnvironmentLookup& environment = ProcessEnvironment());
  static Result<DataDirectory> At(const std::filesystem::path& root);

  // Paths inside the folder.
  const std::filesystem::path& Root() const { return root_; }
  std::filesystem::path File(std::string_view name) const { return root_ / name; }
  // A subfolder, created when missing.
  Result<std::filesystem::path> Subfolder(std::string_view name) const;

 private:
  explicit DataDirectory(std::filesystem::path root) : root_(std::move(root)) {}
  static Status EnsureWritableFolder(const std::filesystem::path& folder);

  std::filesystem::path root_;
};

}  // namespace anvil
