/*
 * Checks table loading, lookup, language switching and placeholder filling of Localization against
 * JSON tables written to a temporary content folder. The fixture writes the tables in its
 * constructor, a test may then add, spoil or remove some, and the load that follows reads what is
 * on disk at that moment. Expected texts carry the language code, so "yes-ko" shows which table
 * answered. The broken-table cases load twice on one object, a good load and then a bad one, to
 * see that the first result survives. A separate test loads the tables from the default content
 * folder instead of the temporary one.
 */
#include "platform/localization/Localization.h"

#include <gtest/gtest.h>

#include "support/LogCapture.h"
#include "support/TempDirectory.h"

namespace anvil {
namespace {

// A content folder with a small table for every language: "yes" and "Noti_5" everywhere,
// "Notice" only in English and Korean.
class LocalizationTest : public ::testing::Test {
 protected:
  // Runs before each test, because GoogleTest builds a new fixture object per test, so files a
  // test spoils do not reach the next one. The member content is already constructed when this
  // body starts.
  LocalizationTest() {
    for (const std::string_view code : Localization::kLanguageCodes) {
      const std::string folder = "lang/" + std::string(code) + "/";
      // The raw strings are cut open around the code: for "fr" the file holds {"yes": "yes-fr",
      // "Noti_5": "money-fr"}.
      content.Write(folder + "ui.json", R"({"yes": "yes-)" + std::string(code) +
                                            R"(", "Noti_5": "money-)" + std::string(code) +
                                            R"("})");
    }
    content.Write("lang/en/notifications.json", R"({"Notice": "Notice"})");
    content.Write("lang/ko/notifications.json", R"({"Notice": "알림"})");
  }

  // Uses EXPECT, not ASSERT, because the fatal macros return without a value and do not compile in
  // a function that returns one. After a failed load the test is marked failed but goes on with
  // the returned object.
  Localization LoadedOrFail() {
    Localization localization;
    const Status loaded = localization.LoadFromContent(content.Path());
    EXPECT_TRUE(loaded.ok()) << loaded.message();
    return localization;
  }

  testing::TempDirectory content;
};

TEST_F(LocalizationTest, TranslatesInTheCurrentLanguageFromAllFilesMerged) {
  Localization localization = LoadedOrFail();
  // No SetLanguage call has been made yet, so this fixes English as the language after a first
  // load.
  EXPECT_EQ(localization.CurrentLanguage(), "en");
  EXPECT_EQ(localization.Translate("Noti_5"), "money-en");
  EXPECT_EQ(localization.Translate("Notice"), "Notice");

  ASSERT_TRUE(localization.SetLanguage("ko"));
  EXPECT_EQ(localization.Translate("Notice"), "알림");
  EXPECT_EQ(localization.Translate("yes"), "yes-ko");
  // The keys are expected in byte order, whichever file they came from: '_' sorts before 'c', so
  // "Noti_5" precedes "Notice", and capitals precede "yes".
  EXPECT_EQ(localization.AvailableKeys("ko"),
            (std::vector<std::string>{"Noti_5", "Notice", "yes"}));
  EXPECT_EQ(localization.AvailableKeys("fr"), (std::vector<std::string>{"Noti_5", "yes"}));
  EXPECT_TRUE(localization.HasText("en", "Notice"));
  EXPECT_FALSE(localization.HasText("fr", "Notice"));
}

TEST_F(LocalizationTest, AMissingTextIsVisibleAndLoggedOncePerKeyAndLanguage) {
  // Capturing starts before the load and the lookups, so the warnings counted below fall inside
  // it.
  const testing::LogCapture log;
  Localization localization = LoadedOrFail();
  ASSERT_TRUE(localization.SetLanguage("fr"));
  EXPECT_EQ(localization.Translate("Notice"), "[Notice]");
  EXPECT_EQ(localization.Translate("Notice"), "[Notice]");
  ASSERT_TRUE(localization.SetLanguage("de"));
  EXPECT_EQ(localization.Translate("Notice"), "[Notice]");

  // French was asked twice and German once, yet each pair of key and language gives a single
  // warning. Changing the language does not silence the key for the new one.
  EXPECT_EQ(log.Count(spdlog::level::warn, "missing translation: Notice (fr)"), 1) << log.Dump();
  EXPECT_EQ(log.Count(spdlog::level::warn, "missing translation: Notice (de)"), 1) << log.Dump();
}

TEST_F(LocalizationTest, ListenersHearEachRealChangeOfLanguage) {
  Localization localization = LoadedOrFail();
  std::vector<std::string> heard;
  // The listener translates while it is being called. Hearing "yes-ja" next to "ja" proves that
  // the new language is already in force when listeners run, not just announced. It captures by
  // reference, so localization and heard must outlive the registration.
  const auto id = localization.LanguageChanged().AddListener([&](const std::string& code) {
    heard.push_back(code + ":" + localization.Translate("yes"));
  });

  EXPECT_TRUE(localization.SetLanguage("ja"));
  // Asking for the current language succeeds; the return value says whether the language is
  // offered, not whether anything changed.
  EXPECT_TRUE(localization.SetLanguage("ja"));   // no change, no call
  EXPECT_FALSE(localization.SetLanguage("jp"));  // not offered
  EXPECT_FALSE(localization.SetLanguage(""));
  EXPECT_EQ(localization.CurrentLanguage(), "ja");
  // Removed before the switch to Russian, so a "ru" entry in heard would mean that removal did not
  // work.
  localization.LanguageChanged().RemoveListener(id);
  EXPECT_TRUE(localization.SetLanguage("ru"));

  EXPECT_EQ(heard, std::vector<std::string>{"ja:yes-ja"});
}

TEST(LocalizationOptionsTest, OptionNumbersAreTheSevenCodesInOrder) {
  const std::vector<std::string_view> expected = {"ko", "en", "fr", "de", "es", "ru", "ja"};
  // Option numbers start at 1 while the vector starts at 0, hence the minus one: 1 is "ko" and 7
  // is "ja".
  for (int number = 1; number <= 7; ++number) {
    EXPECT_EQ(Localization::CodeForOptionNumber(number),
              expected[static_cast<std::size_t>(number - 1)]);
  }
  // Zero and eight lie just outside the two ends of the range; they and a negative number give an
  // empty optional.
  EXPECT_EQ(Localization::CodeForOptionNumber(0), std::nullopt);
  EXPECT_EQ(Localization::CodeForOptionNumber(8), std::nullopt);
  EXPECT_EQ(Localization::CodeForOptionNumber(-1), std::nullopt);
}

// One way to spoil the good tables. The name becomes part of the test's name, so it must be unique
// and made of characters GoogleTest accepts there. The fragments must each occur somewhere in the
// error message, in no set order.
struct BrokenTableCase {
  const char* name;
  const char* file;      // written under lang/
  const char* contents;  // nullptr: remove the folder `file` instead
  std::vector<const char*> expectedFragments;
};

class BrokenTableTest : public LocalizationTest,
                        public ::testing::WithParamInterface<BrokenTableCase> {};

// The first load is good and the second meets the damage. Both use the same object, which is what
// lets the last check see whether a failed load touched the tables in memory.
TEST_P(BrokenTableTest, IsAClearErrorAndReplacesNothing) {
  const BrokenTableCase& c = GetParam();
  Localization localization = LoadedOrFail();
  if (c.contents == nullptr) {
    std::filesystem::remove_all(content.Path() / "lang" / c.file);
  } else {
    content.Write(std::string("lang/") + c.file, c.contents);
  }

  const Status loaded = localization.LoadFromContent(content.Path());

  ASSERT_FALSE(loaded.ok());
  // Checks pieces instead of the whole message, so wording around them may change while the file,
  // the key and the reason must stay.
  for (const char* fragment : c.expectedFragments) {
    EXPECT_NE(loaded.message().find(fragment), std::string::npos)
        << "missing '" << fragment << "' in:\n"
        << loaded.message();
  }
  // The English text from the first load must still answer, whichever language was damaged.
  EXPECT_EQ(localization.Translate("Noti_5"), "money-en");
}

// ru/ui.json and ja/ui.json overwrite fixture files, while the extra files for de, es, fr and en
// stand beside the good ui.json. In DuplicateAcrossFiles the key "yes" is therefore already in
// fr/ui.json. The "jp" case creates a folder whose name is not one of the language codes.
INSTANTIATE_TEST_SUITE_P(
    Tables, BrokenTableTest,
    ::testing::Values(BrokenTableCase{"BadJson",
                                      "de/extra.json",
                                      R"({"a": "b",})",
                                      {"de/extra.json", "not valid JSON", "line 1"}},
                      BrokenTableCase{"NotAnObject",
                                      "es/list.json",
                                      R"(["Noti_1", "Noti_2"])",
                                      {"es/list.json", "must be an object, not array"}},
                      BrokenTableCase{"NumberValue",
                                      "ru/ui.json",
                                      R"({"Noti_5": "ok", "Noti_6": 6})",
                                      {"ru/ui.json: /Noti_6: must be a string, not number"}},
                      BrokenTableCase{"NestedValue",
                                      "ja/ui.json",
                                      R"({"Noti_5": {"text": "x"}})",
                                      {"ja/ui.json: /Noti_5: must be a string, not object"}},
                      BrokenTableCase{"DuplicateAcrossFiles",
                                      "fr/more.json",
                                      R"({"yes": "oui"})",
                                      {"/yes: is already in", "fr/more.json", "fr/ui.json"}},
                      BrokenTableCase{"DuplicateInOneFile",
                                      "en/twice.json",
                                      R"({"Hello": "a", "Hello": "b"})",
                                      {"en/twice.json: /Hello: appears twice"}},
                      BrokenTableCase{
                          "MissingLanguage", "ko", nullptr, {"lang/ko", "missing language folder"}},
                      BrokenTableCase{"UnknownLanguage",
                                      "jp/ui.json",
                                      R"({"yes": "hai"})",
                                      {"lang/jp", "unknown language folder"}}),
    [](const ::testing::TestParamInfo<BrokenTableCase>& testInfo) { return testInfo.param.name; });

// Compare with the "jp" case above: a folder with an unknown name is an error when it holds a JSON
// table, but "tools" holds just a script and is passed over, as is a plain file directly under
// lang.
TEST_F(LocalizationTest, FoldersWithoutTablesAreNotLanguages) {
  content.Write("lang/tools/grammar.py", "print('helper')");
  content.Write("lang/README.md", "about the tables");
  Localization localization = LoadedOrFail();
  EXPECT_EQ(localization.Translate("yes"), "yes-en");
}

// Damages two languages at once. A loader that stopped at the first bad file would name one of
// them and fail one of the two searches.
TEST_F(LocalizationTest, EveryProblemIsListedNotJustTheFirst) {
  content.Write("lang/de/ui.json", R"({"yes": 1})");
  content.Write("lang/es/ui.json", R"({"yes": 2})");
  Localization localization;
  const Status loaded = localization.LoadFromContent(content.Path());
  ASSERT_FALSE(loaded.ok());
  EXPECT_NE(loaded.message().find("de/ui.json"), std::string::npos) << loaded.message();
  EXPECT_NE(loaded.message().find("es/ui.json"), std::string::npos) << loaded.message();
}

TEST(ShippedLocalizationTest, TheGamesTablesLoad) {
  Localization localization;
  const Status loaded = localization.LoadFromContent(Localization::DefaultContentDir());
  ASSERT_TRUE(loaded.ok()) << loaded.message();
  // Loading without an error is not enough; a language with an empty table would still fail here,
  // and the code printed tells which.
  for (const std::string_view code : Localization::kLanguageCodes) {
    EXPECT_FALSE(localization.AvailableKeys(code).empty()) << code;
  }
}

// Each row is one call of Fill. An empty value deletes the placeholder, and an empty placeholder
// leaves the text as it is, although an empty string could be found at every position. Other names
// in braces, such as {placement}, stay.
TEST(LocalizationFillTest, ReplacesEveryPlaceholderAndOnlyIt) {
  struct Case {
    const char* text;
    const char* placeholder;
    const char* value;
    const char* expected;
  };
  const Case cases[] = {
      {"Buy {product}?", "{product}", "10_Runes", "Buy 10_Runes?"},
      {"{product} and {product}", "{product}", "gold", "gold and gold"},
      {"{placement}: {product}", "{product}", "x", "{placement}: x"},
      {"No placeholder.", "{product}", "x", "No placeholder."},
      // A value that itself reads like the placeholder is put in once, not again and again.
      {"<{product}>", "{product}", "{product}{product}", "<{product}{product}>"},
      {"Buy {product}?", "{product}", "", "Buy ?"},
      {"Unchanged {}", "", "x", "Unchanged {}"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Localization::Fill(c.text, c.placeholder, c.value), c.expected) << c.text;
  }
}

}  // namespace
}  // namespace anvil
