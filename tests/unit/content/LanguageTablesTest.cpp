// The shipped language tables: all seven languages complete, every key the
// catalogue and the code use translated, nothing left empty or in English,
// and every placeholder carried into every language.

#include <gtest/gtest.h>

#include <algorithm>

#include "items/catalogue/MA_ItemListsManager.h"
#include "tests/unit/items/catalogue/ShippedCatalogue.h"
#include "unit/content/LocalizationAudit.h"

namespace anvil {
namespace {

namespace fs = std::filesystem;

const fs::path kContentDir{ANVILHEART_DEFAULT_CONTENT_DIR};
const fs::path kSourceDir{ANVILHEART_SOURCE_DIR};

// The folders whose code may ask for a text by key.
const std::vector<std::string> kCodeFolders{"core",        "items",     "crafting", "shop",
                                            "progression", "adventure", "visitors", "platform",
                                            "scenes",      "app"};

// Texts that really are written the same in another language as in English.
const std::set<std::string> kSameAsEnglish{
    "OK",          // fr, de, ja button
    "Rare",        // fr quality name
    "No",          // es answer
    "Vibration",   // de option
    "Amethyst",    // de gem
    "Basilisk",    // de monster
    "Manticore",   // fr monster
    "Quartz",      // fr gem
    "Rune",        // fr, de item
    "Salamander",  // de monster
    "Yeti",        // de, es monster
    "Hobbs",       // the special visitors' names
    "Greg",       "Monica", "Indira",
    "10 runes",    // fr store product
    "−",           // the minus sign of the amount choosers
    "Mithril",     // fr, de, es metal
    "Cobalt",      // fr metal
    "Adamantite",  // fr metal
    "Material",    // de, es item kind
    "Hammer",      // de weapon kind
};

// Mercenaries' personal names, which French, German and Spanish may keep in
// their English spelling (Korean, Japanese and Russian still need their own
// script, see ScriptProblem).
const std::set<std::string>& PersonalNames() {
  static const std::set<std::string> names = [] {
    std::vector<std::string> errors;
    return CollectPersonalNames(kContentDir / "catalogue", errors);
  }();
  return names;
}

// Each language names itself the same way in every table.
bool IsLanguageName(const std::string& key) { return key.rfind("Lang_", 0) == 0; }

const LanguageTables& ShippedTables() {
  static const LanguageTables tables =
      LoadLanguageTables(kContentDir / "lang", ShippedLanguageCodes());
  return tables;
}

const TextTable& Table(const std::string& code) { return ShippedTables().byLanguage.at(code); }

std::string Join(const std::vector<std::string>& parts, const char* separator) {
  std::string joined;
  for (const auto& part : parts) joined += (joined.empty() ? "" : separator) + part;
  return joined;
}

bool HasLetters(const std::string& text) {
  const auto points = DecodeUtf8(text);
  return std::any_of(points.begin(), points.end(), [](char32_t c) {
    return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') || c >= 0x00C0;
  });
}

bool InRanges(char32_t c, std::initializer_list<std::pair<char32_t, char32_t>> ranges) {
  return std::any_of(ranges.begin(), ranges.end(),
                     [c](const auto& r) { return c >= r.first && c <= r.second; });
}

bool IsHangul(char32_t c) {
  return InRanges(c, {{0x1100, 0x11FF}, {0x3130, 0x318F}, {0xAC00, 0xD7A3}});
}
bool IsJapanese(char32_t c) {
  return InRanges(c, {{0x3040, 0x30FF}, {0x4E00, 0x9FFF}, {0xFF66, 0xFF9F}});
}
bool IsCyrillic(char32_t c) { return InRanges(c, {{0x0400, 0x04FF}}); }

bool Contains(const std::string& text, bool (*isScript)(char32_t)) {
  const auto points = DecodeUtf8(text);
  return std::any_of(points.begin(), points.end(), isScript);
}

// What is wrong with the script of one text, or empty when nothing is: a
// Korean, Japanese or Russian text must be written in its own script, and no
// text may carry Korean or Japanese characters that belong to another table.
std::string ScriptProblem(const std::string& code, const std::string& text) {
  if (!HasLetters(text) || kSameAsEnglish.count(text) > 0) return "";
  if (code == "ko") return Contains(text, IsHangul) ? "" : "no Hangul";
  if (code == "ja") return Contains(text, IsJapanese) ? "" : "no kana or kanji";
  if (code == "ru" && !Contains(text, IsCyrillic)) return "no Cyrillic";
  if (Contains(text, IsHangul)) return "Hangul in a " + code + " text";
  if (Contains(text, IsJapanese)) return "kana or kanji in a " + code + " text";
  return "";
}

class LanguageTablesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(ShippedTables().errors.empty()) << Join(ShippedTables().errors, "\n");
  }
};

TEST_F(LanguageTablesTest, EveryLanguageHasTheSameKeys) {
  std::set<std::string> allKeys;
  for (const auto& [code, table] : ShippedTables().byLanguage) {
    for (const auto& [key, text] : table) allKeys.insert(key);
  }
  for (const auto& code : ShippedLanguageCodes()) {
    std::vector<std::string> missing;
    for (const auto& key : allKeys) {
      if (Table(code).count(key) == 0) missing.push_back(key);
    }
    EXPECT_TRUE(missing.empty()) << code << " lacks " << missing.size()
                                 << " key(s) other languages have: " << Join(missing, ", ");
  }
}

TEST_F(LanguageTablesTest, EveryKeyInUseHasATextInEveryLanguage) {
  std::vector<std::string> catalogueErrors;
  KeyOrigins used = CollectCatalogueKeys(kContentDir / "catalogue", catalogueErrors);
  EXPECT_TRUE(catalogueErrors.empty()) << Join(catalogueErrors, "\n");
  for (const auto& [key, file] : CollectSourceKeys(kSourceDir, kCodeFolders))
    used.emplace(key, file);
  for (const auto& key : FixedKeys()) used.emplace(key, "the game's fixed keys");

  for (const auto& code : ShippedLanguageCodes()) {
    std::vector<std::string> missing;
    for (const auto& [key, origin] : used) {
      const auto found = Table(code).find(key);
      if (found == Table(code).end() || found->second.empty())
        missing.push_back("\"" + key + "\" (" + origin + ")");
    }
    EXPECT_TRUE(missing.empty()) << code << " has no text for " << missing.size()
                                 << " key(s) in use:\n  " << Join(missing, "\n  ");
  }
}

// The tooltip says an item's kind and material in the player's language: every kind and
// material of the pieces and materials the shop stocks has its words in every language.
TEST_F(LanguageTablesTest, EveryItemKindAndMaterialTheTooltipShowsHasItsWords) {
  std::set<std::string> keys;
  for (const std::size_t list : {MA_ItemListsManager::kWeaponList, MA_ItemListsManager::kArmorList,
                                 MA_ItemListsManager::kMaterialList}) {
    for (const MA_Item& item : testing::ShippedList(list).itemList) {
      keys.insert("ItemType_" + item.Type);
      keys.insert("ItemSubtype_" + item.Subtype);
    }
  }
  ASSERT_GT(keys.size(), 20u) << "the catalogue was read";
  for (const auto& code : ShippedLanguageCodes()) {
    std::vector<std::string> missing;
    for (const auto& key : keys) {
      if (Table(code).count(key) == 0) missing.push_back(key);
    }
    EXPECT_TRUE(missing.empty()) << code << " lacks " << Join(missing, ", ");
  }
}

TEST_F(LanguageTablesTest, NoTextIsEmptyOrLeftUntranslated) {
  const TextTable& english = Table("en");
  for (const auto& code : ShippedLanguageCodes()) {
    std::vector<std::string> problems;
    for (const auto& [key, text] : Table(code)) {
      if (text.empty()) {
        problems.push_back(key + ": empty");
        continue;
      }
      if (IsLanguageName(key)) continue;
      const auto inEnglish = english.find(key);
      const bool copiesEnglish =
          code != "en" && inEnglish != english.end() && inEnglish->second == text;
      const bool mayCopy = kSameAsEnglish.count(text) > 0 || PersonalNames().count(key) > 0;
      if (copiesEnglish && HasLetters(text) && !mayCopy) {
        problems.push_back(key + ": same as English \"" + text + "\"");
        continue;
      }
      const std::string script = ScriptProblem(code, text);
      if (!script.empty()) problems.push_back(key + ": " + script + " in \"" + text + "\"");
    }
    EXPECT_TRUE(problems.empty()) << code << ":\n  " << Join(problems, "\n  ");
  }
}

TEST_F(LanguageTablesTest, PlaceholdersAppearInEveryLanguage) {
  for (const auto& [key, englishText] : Table("en")) {
    const auto expected = PlaceholdersIn(englishText);
    for (const auto& code : ShippedLanguageCodes()) {
      const auto found = Table(code).find(key);
      if (found == Table(code).end()) continue;  // reported by EveryLanguageHasTheSameKeys
      EXPECT_EQ(PlaceholdersIn(found->second), expected)
          << code << " text of \"" << key << "\": " << found->second;
    }
  }
}

TEST_F(LanguageTablesTest, LanguageNamesAreTheSameEverywhere) {
  for (const auto& code : ShippedLanguageCodes()) {
    const std::string key = "Lang_" + code;
    const auto& own = Table(code);
    ASSERT_EQ(own.count(key), 1u) << code << " has no name for itself";
    for (const auto& other : ShippedLanguageCodes()) {
      const auto found = Table(other).find(key);
      ASSERT_NE(found, Table(other).end()) << other << " lacks " << key;
      EXPECT_EQ(found->second, own.at(key)) << other << " names " << code << " differently";
    }
  }
}

}  // namespace
}  // namespace anvil
