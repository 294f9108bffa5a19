#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace anvil {

// What the localization tests read: the seven language tables, the keys the
// catalogue names and the keys the code asks for. The game's own localization
// service is tested elsewhere; these helpers read the files directly so a
// broken service cannot hide a missing text.

// Key -> text of one language, all its files merged.
using TextTable = std::map<std::string, std::string>;

// Every language's table, by language code, and every problem met on the way.
struct LanguageTables {
  std::map<std::string, TextTable> byLanguage;
  std::vector<std::string> errors;
};

// The language codes the options offer, Korean first.
const std::vector<std::string>& ShippedLanguageCodes();

// Reading the tables: every <code>/*.json under langDir is a flat object of
// key -> string. A missing language folder, a file that does not parse, a
// value that is not a string or a key found in two files of one language is
// recorded as an error naming the file.
LanguageTables LoadLanguageTables(const std::filesystem::path& langDir,
                                  const std::vector<std::string>& codes);

// Where each key in use was found: key -> file that names it first.
using KeyOrigins = std::map<std::string, std::string>;

// Keys the catalogue names: every non-empty "itemName" and "explanation"
// string anywhere inside the JSON files of catalogueDir. A missing folder,
// unreadable files and non-string values are added to errors.
KeyOrigins CollectCatalogueKeys(const std::filesystem::path& catalogueDir,
                                std::vector<std::string>& errors);

// Personal names: the "itemName" of every entry whose "sort" is "Mercenary",
// anywhere inside the JSON files of catalogueDir. Unreadable files are added
// to errors.
std::set<std::string> CollectPersonalNames(const std::filesystem::path& catalogueDir,
                                           std::vector<std::string>& errors);

// Keys named in code: the string literal of every Translate("KEY") and
// SetTextKey("KEY") call in one source text, comments and other string
// literals skipped.
std::set<std::string> ScanSourceForKeys(std::string_view source);

// The same for every .h and .cpp under the given folders of sourceRoot.
KeyOrigins CollectSourceKeys(const std::filesystem::path& sourceRoot,
                             const std::vector<std::string>& folders);

// Keys the game's design fixes: the message texts and customer lines
// (Noti_1..24, Dialog_1..25, Dialog_R1..R5), the quality names Quality_1..6,
// the tooltip's words and the quit question with its answers.
std::set<std::string> FixedKeys();

// Placeholders such as "{path}" that a text carries.
std::set<std::string> PlaceholdersIn(std::string_view text);

// Unicode code points of a UTF-8 text; invalid bytes come out as U+FFFD.
std::vector<char32_t> DecodeUtf8(std::string_view text);

}  // namespace anvil
