#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/storage/Status.h"

namespace anvil {

// A small JSON file a local service keeps its state in (notifications, achievements, the
// rating prompt's answer). Reading never fails the game: a file that cannot be read or
// parsed — or that its owner rejects — is kept aside with a warning naming both files, and
// the owner starts fresh. Writes are atomic; a bad file that could not be moved is never
// overwritten.
class JsonStateFile {
 public:
  // The largest state file read; a larger one is kept aside as unusable, unread.
  static constexpr std::size_t kMaxFileSize = std::size_t{4} << 20;
  // The deepest nesting a state file may have (they nest three or four levels); a deeper one
  // is kept aside unparsed.
  static constexpr std::size_t kMaxDepth = 16;

  // `what` names the contents in log lines ("notifications", "achievements").
  JsonStateFile(std::filesystem::path file, std::string what);

  // Reading. Nothing when the file is missing or unusable (then it was kept aside).
  std::optional<nlohmann::json> Load();
  // The owner found the loaded contents unusable: keep the file aside and start fresh.
  void Reject(const std::string& problem);

  // Writing.
  Status Save(const nlohmann::json& contents);

  const std::filesystem::path& FilePath() const { return file_; }
  const std::optional<std::filesystem::path>& KeptAsideCopy() const { return keptAside_; }

 private:
  std::filesystem::path file_;
  std::string what_;
  std::optional<std::filesystem::path> keptAside_;
  bool mayWrite_ = true;
};

}  // namespace anvil
