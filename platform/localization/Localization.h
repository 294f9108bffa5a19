#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/events/Event.h"
#include "platform/storage/Status.h"

namespace anvil {

// Turns text keys into the texts of the player's language. Every text the game shows goes
// through Translate at the moment it is shown; holders of texts that must follow a language
// change subscribe to LanguageChanged.
//
// Tables live in <content>/lang/<code>/: every *.json file there is a flat JSON object of
// key -> text, and the files of one language are merged. A key with no text in the current
// language shows as "[KEY]" so the gap is visible on screen, and is logged once per key and
// language as "missing translation: KEY (LANG)".
class Localization {
 public:
  using Table = std::map<std::string, std::string, std::less<>>;

  // The languages, in the order the options number them (1 = "ko" ... 7 = "ja").
  static constexpr std::array<std::string_view, 7> kLanguageCodes = {"ko", "en", "fr", "de",
                                                                     "es", "ru", "ja"};
  static bool IsSupported(std::string_view code);
  // The code of option number 1..7; nothing for any other number.
  static std::optional<std::string_view> CodeForOptionNumber(int number);
  // The content folder shipped with the game.
  static std::filesystem::path DefaultContentDir();

  // Starts in English with no tables.
  Localization() : instance_(NextInstance()) {}

  // Tells this service apart from any other made during the run, even one that later takes
  // the memory of a destroyed one; holders of translated texts use it to know their source.
  std::uint64_t instance() const { return instance_; }

  // Loading. Reads the tables of all seven languages from <contentDir>/lang. On any problem
  // (a missing language folder, a file that is not JSON or not an object, a value that is not
  // text, a key given twice in one file or in two files of a language, a folder of tables for
  // a language the game does not offer) nothing is replaced and the error lists every problem, one
  // a line, each naming its file and entry. The game refuses to start on such an error.
  Status LoadFromContent(const std::filesystem::path& contentDir);
  // Sets one language's table directly (tests and tools).
  void SetTable(std::string_view code, Table texts);

  // The current language. Setting an unsupported code changes nothing and returns false;
  // setting a new language notifies LanguageChanged.
  bool SetLanguage(std::string_view code);
  const std::string& CurrentLanguage() const { return language_; }
  Event<const std::string&>& LanguageChanged() { return languageChanged_; }

  // Translating.
  std::string Translate(std::string_view key) const;

  // Puts `value` wherever a translated text holds `placeholder` (such as "{path}").
  static std::string Fill(std::string text, std::string_view placeholder, std::string_view value);
  bool HasText(std::string_view code, std::string_view key) const;
  // Every key that has a text in that language, sorted.
  std::vector<std::string> AvailableKeys(std::string_view code) const;

 private:
  static std::uint64_t NextInstance();
  std::map<std::string, Table, std::less<>> tables_;
  std::string language_ = "en";
  Event<const std::string&> languageChanged_;
  std::uint64_t instance_;
  // Keys already reported missing, with their language; a log cache only.
  mutable std::set<std::pair<std::string, std::string>> reportedMissing_;
};

}  // namespace anvil
