#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>

#include "platform/prefs/PreferenceStore.h"
#include "platform/storage/DataDirectory.h"
#include "platform/storage/Status.h"

namespace anvil {

// The game's preference store: a JSON file (see PreferenceFileFormat) in the player's data
// folder, rewritten atomically on every change, so settings survive a restart or a crash.
//
// A file that cannot be read or parsed never stops the game: what could be read is kept, the
// rest reads as defaults, the bad file is kept aside ("<name>.corrupt-<time>") and a warning
// naming both files is logged; the store then writes a fresh file. Should the bad file not
// move, the store keeps working in memory and never overwrites it.
class FilePreferenceStore final : public PreferenceStore {
 public:
  // The largest preference file read; a larger one is kept aside as unusable, unread. The
  // preferences may hold an old local copy of the player record as Base64 text, so the limit
  // leaves room for the largest record's text (4/3 of 64 MiB) and more.
  static constexpr std::size_t kMaxFileSize = std::size_t{96} << 20;

  static constexpr const char* kFileName = "preferences.json";

  // Opens the store kept in `file`, or in the data folder's preferences.json.
  explicit FilePreferenceStore(std::filesystem::path file);
  explicit FilePreferenceStore(const DataDirectory& dataDirectory)
      : FilePreferenceStore(dataDirectory.File(kFileName)) {}

  // Where it lives and how the file fared.
  const std::filesystem::path& FilePath() const { return file_; }
  // The copy the unusable file was moved to at start, if there was one.
  const std::optional<std::filesystem::path>& KeptAsideCopy() const { return keptAside_; }
  // The outcome of the latest write (ok before the first).
  const Status& LastWrite() const { return lastWrite_; }

 protected:
  const PreferenceValue* Find(std::string_view key) const override;
  void Store(std::string_view key, PreferenceValue value) override;
  void Erase(std::string_view key) override;
  void EraseAll() override;

 private:
  void Load();
  void RecoverFrom(const std::string& problem);
  void Persist();

  std::filesystem::path file_;
  PreferenceMap values_;
  std::optional<std::filesystem::path> keptAside_;
  Status lastWrite_;
  bool mayWrite_ = true;
};

}  // namespace anvil
