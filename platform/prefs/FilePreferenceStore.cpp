/*
 * Keeps the preferences in a map that is loaded once at construction and written out whole after a
 * change. Lookups are answered from the map and do not touch the disk. Loading problems go through
 * RecoverFrom, which decides whether the store may write for the rest of its life.
 */
#include "platform/prefs/FilePreferenceStore.h"

#include <system_error>

#include <spdlog/spdlog.h>

#include "platform/prefs/PreferenceFileFormat.h"
#include "platform/storage/AtomicFile.h"

namespace anvil {

FilePreferenceStore::FilePreferenceStore(std::filesystem::path file) : file_(std::move(file)) {
  Load();
}

void FilePreferenceStore::Load() {
  std::error_code error;
  // With no file there is nothing to recover: the map stays empty and the first change creates the
  // file.
  if (!std::filesystem::exists(file_, error)) {
    return;
  }
  const auto text = AtomicFile::ReadText(file_, kMaxFileSize);
  if (!text) {
    RecoverFrom(text.error());
    return;
  }
  PreferenceFileFormat::Parsed parsed = PreferenceFileFormat::Read(*text);
  // The readable values must be in place before RecoverFrom runs, because it writes values_ to the
  // fresh file.
  values_ = std::move(parsed.values);
  if (!parsed.problems.empty()) {
    std::string problems;
    for (const auto& problem : parsed.problems) {
      problems += (problems.empty() ? "" : "; ") + problem;
    }
    RecoverFrom(problems);
  }
}

void FilePreferenceStore::RecoverFrom(const std::string& problem) {
  const auto kept = AtomicFile::KeepAside(file_, "unusable preferences: " + problem);
  if (!kept) {
    // Stays false for the life of the store, so Persist cannot replace the only copy of the bad
    // file.
    mayWrite_ = false;
    spdlog::error(
        "preferences file '{}' is unusable ({}) and could not be moved aside ({}); settings "
        "are kept in memory only and the file is left as it is",
        file_.string(), problem, kept.error());
    return;
  }
  keptAside_ = *kept;
  spdlog::warn(
      "preferences file '{}' is unusable ({}); kept it as '{}' and continuing with {} readable "
      "value(s), defaults for the rest",
      file_.string(), problem, kept->string(), values_.size());
  Persist();
}

const PreferenceValue* FilePreferenceStore::Find(std::string_view key) const {
  const auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

void FilePreferenceStore::Store(std::string_view key, PreferenceValue value) {
  const auto it = values_.find(key);
  // An unchanged value costs no write. The type counts as well: the int 1 and the float 1.0 are
  // different variants, so replacing one with the other is saved.
  if (it != values_.end() && it->second == value) {
    return;
  }
  values_.insert_or_assign(std::string(key), std::move(value));
  Persist();
}

void FilePreferenceStore::Erase(std::string_view key) {
  const auto it = values_.find(key);
  if (it == values_.end()) {
    return;
  }
  values_.erase(it);
  Persist();
}

void FilePreferenceStore::EraseAll() {
  values_.clear();
  Persist();
}

// A failed write leaves the map as it is, so the next change that is saved carries the earlier
// ones too.
void FilePreferenceStore::Persist() {
  if (!mayWrite_) {
    return;
  }
  lastWrite_ = AtomicFile::Write(file_, PreferenceFileFormat::Write(values_));
  if (!lastWrite_) {
    spdlog::error("preferences not saved: {}", lastWrite_.message());
  }
}

}  // namespace anvil
