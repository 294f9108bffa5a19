/*
 * Loading builds all language tables in a local map and moves it into place only when no problem
 * was collected, so a failed load leaves the texts in use as they were. Translation looks only in
 * the current language's table and never falls back to another language. Lookups add to the record
 * of missing keys, and a successful load empties it.
 */
#include "platform/localization/Localization.h"

#include <algorithm>
#include <system_error>

#include <spdlog/spdlog.h>

#include "platform/localization/LanguageTableLoader.h"

namespace anvil {

// Counting starts at 1, so no service ever has the number 0.
std::uint64_t Localization::NextInstance() {
  static std::uint64_t next = 0;
  return ++next;
}

bool Localization::IsSupported(std::string_view code) {
  return std::find(kLanguageCodes.begin(), kLanguageCodes.end(), code) != kLanguageCodes.end();
}

std::optional<std::string_view> Localization::CodeForOptionNumber(int number) {
  // Options count from 1 and the array from 0: number 1 reads index 0 ("ko"), 7 reads index 6
  // ("ja"), while 0 and 8 give nothing.
  if (number < 1 || number > static_cast<int>(kLanguageCodes.size())) {
    return std::nullopt;
  }
  return kLanguageCodes[static_cast<std::size_t>(number - 1)];
}

std::filesystem::path Localization::DefaultContentDir() { return ANVILHEART_DEFAULT_CONTENT_DIR; }

Status Localization::LoadFromContent(const std::filesystem::path& contentDir) {
  const auto langDir = contentDir / "lang";
  std::vector<std::string> errors;
  std::map<std::string, Table, std::less<>> loaded;
  for (const std::string_view code : kLanguageCodes) {
    loaded.emplace(std::string(code), LanguageTableLoader::LoadFolder(langDir / code, errors));
  }
  // The error code keeps a missing lang folder from throwing here; the loop then has nothing to
  // visit.
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(langDir, ignored)) {
    const std::string name = entry.path().filename().string();
    if (entry.is_directory(ignored) && !IsSupported(name) &&
        LanguageTableLoader::HasTables(entry.path())) {
      errors.push_back(entry.path().string() +
                       ": unknown language folder (expected one of ko, "
                       "en, fr, de, es, ru, ja)");
    }
  }
  if (!errors.empty()) {
    std::string message = "cannot load the text tables:";
    for (const auto& error : errors) {
      message += "\n  " + error;
    }
    return Status::Error(message);
  }
  tables_ = std::move(loaded);
  // With new tables in place, a key that is still missing is logged again.
  reportedMissing_.clear();
  return Status::Ok();
}

void Localization::SetTable(std::string_view code, Table texts) {
  // Replaces the whole table of that language; nothing is merged with the old one.
  tables_.insert_or_assign(std::string(code), std::move(texts));
}

bool Localization::SetLanguage(std::string_view code) {
  if (!IsSupported(code)) {
    spdlog::warn("language '{}' is not offered; staying with '{}'", code, language_);
    return false;
  }
  if (code == language_) {
    return true;
  }
  // The language changes before the event, so a listener that calls Translate already gets the new
  // texts.
  language_ = std::string(code);
  languageChanged_.Invoke(language_);
  return true;
}

std::string Localization::Translate(std::string_view key) const {
  if (const auto table = tables_.find(language_); table != tables_.end()) {
    if (const auto text = table->second.find(key); text != table->second.end()) {
      return text->second;
    }
  }
  // The insert succeeds only for a pair not yet in the set, so a text translated over and over
  // logs one warning.
  if (reportedMissing_.emplace(std::string(key), language_).second) {
    spdlog::warn("missing translation: {} ({})", key, language_);
  }
  return "[" + std::string(key) + "]";
}

bool Localization::HasText(std::string_view code, std::string_view key) const {
  const auto table = tables_.find(code);
  return table != tables_.end() && table->second.find(key) != table->second.end();
}

std::vector<std::string> Localization::AvailableKeys(std::string_view code) const {
  std::vector<std::string> keys;
  if (const auto table = tables_.find(code); table != tables_.end()) {
    for (const auto& entry : table->second) {
      keys.push_back(entry.first);
    }
  }
  return keys;
}

std::string Localization::Fill(std::string text, std::string_view placeholder,
                               std::string_view value) {
  // An empty placeholder is found at every position, so the loop below would never end.
  if (placeholder.empty()) return text;
  // The search goes on after the inserted value, so a value that itself holds the placeholder is
  // not filled again.
  for (auto at = text.find(placeholder); at != std::string::npos;
       at = text.find(placeholder, at + value.size())) {
    text.replace(at, placeholder.size(), value);
  }
  return text;
}

}  // namespace anvil
