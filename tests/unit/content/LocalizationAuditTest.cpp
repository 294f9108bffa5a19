// The helpers the language-table tests rely on, run on small fixtures: a
// helper that misses a key or a broken file would let the real tables pass
// while they are incomplete.

#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "unit/content/LocalizationAudit.h"

namespace anvil {
namespace {

namespace fs = std::filesystem;

// A scratch folder for one test, removed afterwards.
class ScratchFolder {
 public:
  // The random number in the name keeps test runs on one machine apart. create_directories accepts
  // a folder that already exists, so only a repeated number would make two runs share files.
  ScratchFolder() {
    std::random_device seed;
    root_ = fs::temp_directory_path() / ("anvil_lang_audit_" + std::to_string(seed()));
    fs::create_directories(root_);
  }
  // The error_code overload reports a failed removal through its argument instead of throwing. A
  // destructor is noexcept by default, so an exception here would end the whole test program.
  ~ScratchFolder() {
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }
  // The object owns its folder on disk. With a copy, the first of the two to be destroyed would
  // delete the files the other still uses.
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const fs::path& Root() const { return root_; }

  // Creates the parent folders first, because ofstream does not create them, so
  // "shop/orders/OrderManager.h" works on an empty root. Binary mode keeps line ends as written.
  // The stream is a temporary that closes at the end of its statement, so the helper under test
  // reads a finished file.
  void Write(const fs::path& relative, const std::string& text) const {
    const fs::path path = root_ / relative;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }

 private:
  fs::path root_;
};

// Puts each error on its own line for a failure message. An empty list gives an empty string.
std::string JoinErrors(const std::vector<std::string>& errors) {
  std::string joined;
  for (const auto& error : errors) joined += error + "\n";
  return joined;
}

TEST(LocalizationAuditTest, SourceScanFindsOnlyLiteralKeyCalls) {
  struct Case {
    const char* source;
    std::set<std::string> keys;
  };
  // A key counts only when a whole literal is the argument: "Dialog_" + std::to_string(i) yields
  // nothing, since the literal is just part of the key. The called name must match in full, which
  // rules out MyTranslate and TranslateAll. The later rows check that comments, strings, raw
  // strings, quote characters and digit separators neither yield keys nor hide the call after
  // them. Were the ' in 1'000 taken for the start of a character literal, After_Separator would be
  // lost.
  const std::vector<Case> cases{
      {R"(text = loc.Translate("Noti_5");)", {"Noti_5"}},
      {R"(label->SetTextKey( "UI_Inventory_Title" ) ;)", {"UI_Inventory_Title"}},
      {R"(state.SetText(Translate("완료"));)", {"완료"}},
      {R"(Translate("Blacksmith Level") + Translate("Grade"))", {"Blacksmith Level", "Grade"}},
      {R"(Translate("say \"hi\""))", {R"(say "hi")"}},
      {R"(Translate(item.itemName);)", {}},
      {R"(Translate("Dialog_" + std::to_string(i));)", {}},
      {R"(MyTranslate("Not_A_Key"); TranslateAll("Nor_This");)", {}},
      {"// Translate(\"In_A_Comment\")\nint x = 1;", {}},
      {"/* SetTextKey(\"In_A_Block\") */ Translate(\"After_Block\")", {"After_Block"}},
      {R"src(log("Translate(\"Inside_A_String\")"); Translate("Real");)src", {"Real"}},
      {"const char c = '\"'; Translate(\"After_Quote_Char\");", {"After_Quote_Char"}},
      {"int n = 1'000; Translate(\"After_Separator\");", {"After_Separator"}},
      {"auto s = R\"(Translate(\"In_Raw\"))\"; Translate(\"After_Raw\");", {"After_Raw"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ScanSourceForKeys(c.source), c.keys) << "source: " << c.source;
  }
}

TEST(LocalizationAuditTest, SourceScanWalksTheNamedFoldersOnly) {
  ScratchFolder scratch;
  scratch.Write("core/TextString.cpp", R"(Translate("Noti_1");)");
  scratch.Write("shop/orders/OrderManager.h", R"(SetTextKey("UI_Vendor_Title");)");
  scratch.Write("shop/notes.txt", R"(Translate("Not_Source");)");
  scratch.Write("tests/Fake.cpp", R"(Translate("Only_In_Tests");)");

  // "visitors" does not exist in the scratch folder, so a named folder that is missing must add
  // nothing and not stop the walk. The .txt file lies inside a named folder and is still left out,
  // while tests/Fake.cpp is left out because its folder is not named.
  const auto keys = CollectSourceKeys(scratch.Root(), {"core", "shop", "visitors"});

  // Stops the test on a wrong count, before at() below can throw for a missing key.
  ASSERT_EQ(keys.size(), 2u);
  EXPECT_EQ(keys.count("Noti_1"), 1u);
  // The mapped value says where the key was found. Only the file name is looked for, so the test
  // does not depend on the scratch path or the path separator.
  EXPECT_NE(keys.at("UI_Vendor_Title").find("OrderManager.h"), std::string::npos);
}

TEST(LocalizationAuditTest, TablesOfOneLanguageAreMerged) {
  ScratchFolder scratch;
  scratch.Write("lang/ko/ui.json", R"({"yes": "예", "no": "아니요"})");
  scratch.Write("lang/ko/items.json", R"({"Iron Ore": "철광석"})");
  scratch.Write("lang/en/ui.json", R"({"yes": "Yes"})");

  // Both languages have a "yes" in their own ui.json. That is no duplicate, because keys have to
  // be unique only within one language.
  const auto tables = LoadLanguageTables(scratch.Root() / "lang", {"ko", "en"});

  EXPECT_TRUE(tables.errors.empty()) << JoinErrors(tables.errors);
  EXPECT_EQ(tables.byLanguage.at("ko"),
            (TextTable{{"yes", "예"}, {"no", "아니요"}, {"Iron Ore", "철광석"}}));
  EXPECT_EQ(tables.byLanguage.at("en"), (TextTable{{"yes", "Yes"}}));
}

TEST(LocalizationAuditTest, BrokenTablesAreReportedByFileAndKeepTheRest) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> files;
    std::string expectedError;
  };
  // Each row has a single fault, and each but the last also has a good "no" entry that must
  // survive it. In the first row "yes" stands in two files; the expected text leaves out the file
  // name, so it holds whichever file is read first.
  const std::vector<Case> cases{
      {"key in two files",
       {{"ko/items.json", R"({"yes": "예"})"}, {"ko/ui.json", R"({"yes": "네", "no": "아니요"})"}},
       "key \"yes\" is also in"},
      {"not JSON",
       {{"ko/ui.json", R"({"yes": "예",)"}, {"ko/x.json", R"({"no": "아니요"})"}},
       "ui.json: not valid JSON"},
      {"number value",
       {{"ko/ui.json", R"({"yes": 1, "no": "아니요"})"}},
       "value of \"yes\" is not a string"},
      {"array at top",
       {{"ko/ui.json", R"(["yes"])"}, {"ko/x.json", R"({"no": "아니요"})"}},
       "must be an object"},
      {"no folder", {{"en/ui.json", R"({"no": "No"})"}}, "no table files for language \"ko\""},
  };
  // A new folder for each row keeps the files of one row from adding errors to the next.
  for (const auto& c : cases) {
    ScratchFolder scratch;
    for (const auto& [path, text] : c.files) scratch.Write(path, text);

    // Only "ko" is asked for, so the last row, which has nothing but an "en" folder, must report
    // the missing language instead of returning an empty table.
    const auto tables = LoadLanguageTables(scratch.Root(), {"ko"});

    // Exactly one error is expected: a fault must not be reported twice or set off further errors.
    // The check also protects the front() call below.
    ASSERT_EQ(tables.errors.size(), 1u) << c.name << ":\n" << JoinErrors(tables.errors);
    EXPECT_NE(tables.errors.front().find(c.expectedError), std::string::npos)
        << c.name << ": " << tables.errors.front();
    // The good entries still load, so every other check still sees them.
    if (std::string(c.name) != "no folder") {
      // The "no folder" row is left out because it has no Korean entry to keep, and at() would
      // throw if the language had no table.
      EXPECT_EQ(tables.byLanguage.at("ko").count("no"), 1u) << c.name;
    }
  }
}

TEST(LocalizationAuditTest, CatalogueKeysAreFoundAtAnyDepth) {
  ScratchFolder scratch;
  // Only itemName and explanation give keys here; the "list" text does not. The empty explanation
  // of the second sword must give no key, or an empty string would turn up among the expected
  // names.
  scratch.Write("catalogue/weapons.json", R"({"list": "Weapons", "items": [
      {"ID": 1, "itemName": "Short Sword", "explanation": "Short Sword_Desc", "itemStats": {"damage": 5}},
      {"ID": 2, "itemName": "Long Sword", "explanation": ""}]})");
  // This file has an array at the top instead of an object, and "Oak Log" sits inside a nested
  // recipe, so the search has to go down through both arrays and objects.
  scratch.Write("catalogue/materials.json",
                R"([{"itemName": "Iron Ore"}, {"recipe": [{"itemName": "Oak Log"}]}])");
  // The content would give a key if it were read, so the test fails if files other than .json are
  // taken in.
  scratch.Write("catalogue/readme.txt", R"({"itemName": "Not_Catalogue"})");
  std::vector<std::string> errors;

  const auto keys = CollectCatalogueKeys(scratch.Root() / "catalogue", errors);

  EXPECT_TRUE(errors.empty()) << JoinErrors(errors);
  std::set<std::string> names;
  // Keeps the keys and drops the file each was found in, so that the comparison is about names
  // alone.
  for (const auto& [key, file] : keys) names.insert(key);
  EXPECT_EQ(names, (std::set<std::string>{"Short Sword", "Short Sword_Desc", "Long Sword",
                                          "Iron Ore", "Oak Log"}));
}

TEST(LocalizationAuditTest, CatalogueProblemsAreReported) {
  struct Case {
    const char* name;
    const char* text;
    std::string expectedError;
  };
  // The second text lacks its closing bracket. Its "Axe" is readable, yet the file as a whole must
  // be reported as broken.
  const std::vector<Case> cases{
      {"name not a string", R"([{"itemName": 7}])", "\"itemName\" is not a string"},
      {"not JSON", R"([{"itemName": "Axe"})", "not valid JSON"},
  };
  for (const auto& c : cases) {
    ScratchFolder scratch;
    scratch.Write("catalogue/armor.json", c.text);
    std::vector<std::string> errors;
    CollectCatalogueKeys(scratch.Root() / "catalogue", errors);
    ASSERT_EQ(errors.size(), 1u) << c.name << ":\n" << JoinErrors(errors);
    EXPECT_NE(errors.front().find(c.expectedError), std::string::npos)
        << c.name << ": " << errors.front();
  }
  // Nothing is written here, so the "catalogue" folder itself does not exist.
  ScratchFolder empty;
  std::vector<std::string> errors;
  CollectCatalogueKeys(empty.Root() / "catalogue", errors);
  EXPECT_EQ(errors.size(), 1u) << "a missing catalogue must not pass as an empty one";
}

TEST(LocalizationAuditTest, PersonalNamesAreTheMercenariesOnly) {
  ScratchFolder scratch;
  // The third mercenary has no itemName: it must add neither a name nor an error. The explanation
  // "Aldric.explanation" is a text key, not a name, and stays out of the result.
  scratch.Write("catalogue/mercenaries.json", R"({"name": "Mercenaries", "items": [
      {"ID": 1001, "sort": "Mercenary", "itemName": "Aldric", "explanation": "Aldric.explanation"},
      {"ID": 1002, "sort": "Mercenary", "itemName": "Brother Hale"},
      {"ID": 1003, "sort": "Mercenary"}]})");
  // The sort of each object decides for that object alone. Item 102 has no sort and is left out,
  // but the mercenary nested in its recipe is still found, which gives "Deep Inside".
  scratch.Write("catalogue/weapons.json", R"({"items": [
      {"ID": 101, "sort": "Weapon", "itemName": "Aldric's Sword"},
      {"ID": 102, "itemName": "Nameless", "recipe": [{"sort": "Mercenary", "itemName": "Deep Inside"}]}]})");
  // The text breaks off before its closing brackets. "Lost" must not appear among the names, and
  // the other two files must still be read.
  scratch.Write("catalogue/broken.json", R"([{"sort": "Mercenary", "itemName": "Lost")");
  std::vector<std::string> errors;

  const auto names = CollectPersonalNames(scratch.Root() / "catalogue", errors);

  EXPECT_EQ(names, (std::set<std::string>{"Aldric", "Brother Hale", "Deep Inside"}));
  ASSERT_EQ(errors.size(), 1u) << JoinErrors(errors);
  EXPECT_NE(errors.front().find("broken.json: not valid JSON"), std::string::npos)
      << errors.front();
}

TEST(LocalizationAuditTest, PlaceholdersAreNamesInBraces) {
  struct Case {
    const char* text;
    std::set<std::string> placeholders;
  };
  // The results are sets with the braces kept, so the repeated {count} appears once. Spaces, a
  // hyphen, an empty pair or a missing closing brace each rule a placeholder out. In {{path}} the
  // inner pair counts and the outer braces are dropped.
  const std::vector<Case> cases{
      {"kept at:\n{path}", {"{path}"}},
      {"{count} of {item}, {count} again", {"{count}", "{item}"}},
      {"no braces", {}},
      {"{ not one }, {}, {a-b}, {unclosed", {}},
      {"{{path}}", {"{path}"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PlaceholdersIn(c.text), c.placeholders) << "text: " << c.text;
  }
}

TEST(LocalizationAuditTest, Utf8DecodesEveryScriptTheTablesUse) {
  struct Case {
    const char* text;
    std::vector<char32_t> points;
  };
  // The rows go from one to four bytes per character. Broken input gives one U+FFFD for each bad
  // byte and decoding goes on: E3 81 lacks its third byte, so it yields two replacements and the A
  // after it survives. That literal is split in two because "\x81A" would be read as one longer
  // hex escape.
  const std::vector<Case> cases{
      {"A", {U'A'}},
      {"é", {U'\u00E9'}},
      {"예", {U'\uC608'}},
      {"Да", {U'\u0414', U'\u0430'}},
      {"はい", {U'\u306F', U'\u3044'}},
      {"\xF0\x9F\x94\xA8", {U'\U0001F528'}},
      {"\xC3", {U'\uFFFD'}},
      {"\xE3\x81"
       "A",
       {U'\uFFFD', U'\uFFFD', U'A'}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DecodeUtf8(c.text), c.points) << "text: " << c.text;
  }
}

}  // namespace
}  // namespace anvil
