/*
 * Chooses the game's data folder, makes sure it exists and can be written, and hands out paths
 * inside it. Open runs Resolve, which only computes a path, and passes the result to At, which
 * creates the folder and sweeps leftovers before a DataDirectory exists. Subfolder repeats the
 * same check and sweep one level down. Environment access goes through a lookup function, so the
 * choice can be made from any set of variables.
 */
#include "platform/storage/DataDirectory.h"

#include "platform/storage/AtomicFile.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace anvil {

namespace {

constexpr const char* kGameFolderName = "anvilheart";

// Turns a variable that is set but empty into an unset one, so that Resolve moves on to its next
// source.
std::optional<std::string> NonEmpty(const DataDirectory::EnvironmentLookup& environment,
                                    const char* name) {
  auto value = environment(name);
  if (value && value->empty()) {
    return std::nullopt;
  }
  return value;
}

// The origin appears only in the error text, to tell the user which setting to correct. With
// "/work" as the working folder, "data/../save" becomes "/work/save"; the ".." is removed
// textually, without looking at the disk.
Result<std::filesystem::path> MakeAbsolute(const std::filesystem::path& path,
                                           std::string_view origin) {
  std::error_code error;
  auto absolute = std::filesystem::absolute(path, error);
  if (error) {
    return Result<std::filesystem::path>::Error("cannot use the data directory '" + path.string() +
                                                "' from " + std::string(origin) + ": " +
                                                error.message());
  }
  return absolute.lexically_normal();
}

}  // namespace

DataDirectory::EnvironmentLookup DataDirectory::ProcessEnvironment() {
  return [](const char* name) -> std::optional<std::string> {
    // getenv returns null for an unset variable, and a string cannot be built from null. The value
    // is copied so that it does not depend on the environment's own storage.
    const char* value = std::getenv(name);
    if (value == nullptr) {
      return std::nullopt;
    }
    return std::string(value);
  };
}

Result<std::filesystem::path> DataDirectory::Resolve(
    const std::optional<std::filesystem::path>& explicitPath,
    const EnvironmentLookup& environment) {
  if (explicitPath) {
    // An explicit but empty path is an error rather than a fall-through, so a mistyped option does
    // not silently select another folder.
    if (explicitPath->empty()) {
      return Result<std::filesystem::path>::Error(
          "the data directory given on the command line is empty");
    }
    return MakeAbsolute(*explicitPath, "--data-dir");
  }
  if (auto dataDir = NonEmpty(environment, "ANVILHEART_DATA_DIR")) {
    return MakeAbsolute(*dataDir, "ANVILHEART_DATA_DIR");
  }
  if (auto xdg = NonEmpty(environment, "XDG_DATA_HOME")) {
    const std::filesystem::path xdgPath(*xdg);
    // A relative value is skipped without an error, and the search goes on to HOME.
    if (xdgPath.is_absolute()) {
      return (xdgPath / kGameFolderName).lexically_normal();
    }
  }
  if (auto home = NonEmpty(environment, "HOME")) {
    return (std::filesystem::path(*home) / ".local" / "share" / kGameFolderName).lexically_normal();
  }
  return Result<std::filesystem::path>::Error(
      "cannot find a data directory: none of --data-dir, ANVILHEART_DATA_DIR, XDG_DATA_HOME or "
      "HOME is set");
}

Result<DataDirectory> DataDirectory::Open(const std::optional<std::filesystem::path>& explicitPath,
                                          const EnvironmentLookup& environment) {
  auto root = Resolve(explicitPath, environment);
  if (!root) {
    return Result<DataDirectory>::FromStatus(root.status());
  }
  return At(*root);
}

Result<DataDirectory> DataDirectory::At(const std::filesystem::path& root) {
  if (const Status status = EnsureWritableFolder(root); !status) {
    return Result<DataDirectory>::FromStatus(status);
  }
  // Must run before anything saves into this folder, because the temporary file of a save in
  // progress has the same kind of name as a leftover.
  AtomicFile::RemoveLeftovers(root);
  return DataDirectory(root);
}

// The name should be relative, since joining an absolute path would discard the root. The sweep is
// repeated here because the one in At does not enter subfolders, so call this before writing in
// the subfolder.
Result<std::filesystem::path> DataDirectory::Subfolder(std::string_view name) const {
  auto folder = root_ / name;
  if (const Status status = EnsureWritableFolder(folder); !status) {
    return Result<std::filesystem::path>::FromStatus(status);
  }
  AtomicFile::RemoveLeftovers(folder);
  return folder;
}

Status DataDirectory::EnsureWritableFolder(const std::filesystem::path& folder) {
  std::error_code error;
  // Checked first to give a plain message when a file occupies the path. If the lookup itself
  // fails, the test is false and creation below reports the problem.
  if (std::filesystem::exists(folder, error) && !std::filesystem::is_directory(folder, error)) {
    return Status::Error("the data directory '" + folder.string() + "' is not a folder");
  }
  // Creates missing parents too, and leaves an existing folder as it is without an error.
  std::filesystem::create_directories(folder, error);
  if (error) {
    return Status::Error("cannot create the data directory '" + folder.string() +
                         "': " + error.message());
  }
  // Adding a file to a folder needs both write and search permission, so both are asked for.
  // Checking now reports the problem at opening rather than at the first save.
  if (::access(folder.c_str(), W_OK | X_OK) != 0) {
    return Status::Error("the data directory '" + folder.string() +
                         "' is not writable: " + std::strerror(errno));
  }
  return Status::Ok();
}

}  // namespace anvil
