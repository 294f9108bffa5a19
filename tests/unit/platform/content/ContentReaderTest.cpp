/*
 * Checks that a reader of JSON and XML content carries on past bad input: a failed read returns
 * the caller's fallback and adds a problem to a list. Two tables drive the single-problem cases; a
 * shared test body parses the row's text, runs its read, then compares the whole list with the one
 * expected message. The remaining tests put several reads on one reader, to check the order of
 * problems, unreadable files, repeated keys and named entries. Message texts are compared word for
 * word, so a change of wording in the reader has to be made here too.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "platform/content/ContentReader.h"
#include "support/TempDirectory.h"

namespace anvil {
namespace {

using Presence = ContentReader::Presence;

// Passed as the upper bound when only the lower one matters; the message then says "of at least 1"
// instead of giving a range.
constexpr int kMost = std::numeric_limits<int>::max();

// Turns the problems into their printed lines, in the reader's order, so a failed comparison shows
// readable text.
std::vector<std::string> Listed(const ContentReader& reader) {
  std::vector<std::string> lines;
  for (const ContentProblem& problem : reader.problems()) lines.push_back(problem.ToString());
  return lines;
}

// One read of a small document that goes wrong in one way: the read must give back its
// fallback, and the reader must hold exactly the one problem, naming file, entry and problem.
struct JsonProblemCase {
  // Becomes part of the generated test's name, so it must be unique in the table and use only
  // characters GoogleTest accepts there, such as letters and digits.
  const char* name;
  const char* json;
  // Runs the read and returns true when the result is as expected. It takes the reader by
  // reference because the problems are collected in that same object.
  std::function<bool(ContentReader&)> readGivesFallback;
  const char* problem;
};

class ContentReaderJsonProblem : public ::testing::TestWithParam<JsonProblemCase> {};

TEST_P(ContentReaderJsonProblem, NamesTheFileTheEntryAndTheProblem) {
  const JsonProblemCase& c = GetParam();
  ContentReader reader = ContentReader::ParseJson(c.json, "scene/shop.json");
  // The read has to come before the list is compared, since most of these problems are only found
  // by reading.
  EXPECT_TRUE(c.readGivesFallback(reader));
  // Comparing the whole list also catches a problem that is reported twice or a second one that
  // follows from the first.
  EXPECT_EQ(Listed(reader), std::vector<std::string>{c.problem});
  EXPECT_FALSE(reader.ok());
}

const JsonProblemCase kJsonProblems[] = {
    {"Missing", R"({"gameManager": {}})",
     [](ContentReader& r) { return r.ReadFloat("/gameManager/cameraMovingTime", 0.6f) == 0.6f; },
     "scene/shop.json: /gameManager/cameraMovingTime: missing"},
    {"MissingObjectAbove", R"({})",
     [](ContentReader& r) {
       // Both reads fail on the same absent parent, so only the parent is listed, and only once.
       // The order matters: lastReadFailed must report the second read, which failed without
       // adding a line.
       return r.ReadInt("/gameManager/adsInterval", 20) == 20 &&
              r.ReadFloat("/gameManager/birdSoundInterval", 30.0f) == 30.0f &&
              r.lastReadFailed();  // the second read meets the problem the first one noted
     },
     "scene/shop.json: /gameManager: missing"},
    {"ValueAboveOfAnotherKind", R"({"gameManager": 3})",
     [](ContentReader& r) { return r.ReadInt("/gameManager/adsInterval", 20) == 20; },
     "scene/shop.json: /gameManager: must be an object, not number"},
    {"IndexPastTheEnd", R"({"stations": [{"art": "a"}]})",
     [](ContentReader& r) { return r.ReadText("/stations/1/art", "x") == "x"; },
     "scene/shop.json: /stations/1: missing"},
    {"TextForAWholeNumber", R"({"adsInterval": "20"})",
     [](ContentReader& r) { return r.ReadInt("/adsInterval", 7) == 7; },
     "scene/shop.json: /adsInterval: must be a whole number, not string"},
    {"FractionForAWholeNumber", R"({"rows": 3.5})",
     [](ContentReader& r) { return r.ReadInt("/rows", 4) == 4; },
     "scene/shop.json: /rows: must be a whole number, not number"},
    {"WholeNumberBeyond32Bits", R"({"rows": 3000000000})",
     [](ContentReader& r) { return r.ReadInt("/rows", 4) == 4; },
     "scene/shop.json: /rows: must be a whole number from -2147483648 to 2147483647, not "
     "3000000000"},
    {"NegativeBeyond32Bits", R"({"rows": -3000000000})",
     [](ContentReader& r) { return r.ReadInt("/rows", 4) == 4; },
     "scene/shop.json: /rows: must be a whole number from -2147483648 to 2147483647, not "
     "-3000000000"},
    {"NumberBeyondAFloat", R"({"slotSize": 1e39})",
     [](ContentReader& r) { return r.ReadFloat("/slotSize", 76.0f) == 76.0f; },
     "scene/shop.json: /slotSize: must be a number from -3.40282e+38 to 3.40282e+38, not 1e+39"},
    {"BelowTheLeast", R"({"columns": 0})",
     [](ContentReader& r) { return r.ReadIntIn("/columns", 6, 1, kMost) == 6; },
     "scene/shop.json: /columns: must be a whole number of at least 1, not 0"},
    {"OutsideARange", R"({"volume": 3})",
     [](ContentReader& r) { return r.ReadFloatIn("/volume", 1.0f, 0.0f, 1.0f) == 1.0f; },
     "scene/shop.json: /volume: must be a number from 0 to 1, not 3"},
    {"TextForTrueOrFalse", R"({"loop": "yes"})",
     [](ContentReader& r) { return r.ReadBool("/loop", false) == false; },
     "scene/shop.json: /loop: must be true or false, not string"},
    {"NumberForAString", R"({"art": 4})",
     [](ContentReader& r) { return r.ReadText("/art", "none") == "none"; },
     "scene/shop.json: /art: must be a string, not number"},
    {"EmptyString", R"({"mixer": ""})",
     [](ContentReader& r) { return r.ReadNonEmptyText("/mixer", "SFX") == "SFX"; },
     "scene/shop.json: /mixer: must be a non-empty string, not \"\""},
    {"OneNumberForAPoint", R"({"spot": [330]})",
     [](ContentReader& r) {
       // The array does hold an x, but a point of the wrong length is refused as a whole; y shows
       // that the fallback was used.
       return r.ReadPoint("/spot", {1.0f, 2.0f}).y == 2.0f;
     },
     "scene/shop.json: /spot: must be two numbers [x, y], not [330]"},
    {"TextInAPoint", R"({"spot": ["left", 420]})",
     [](ContentReader& r) {
       // Here the array has the right length, so the message points at the bad element, /spot/0,
       // and not at the point.
       return r.ReadPoint("/spot", {1.0f, 2.0f}).x == 1.0f;
     },
     "scene/shop.json: /spot/0: must be a number, not string"},
    {"ObjectForAnArray", R"({"stations": {"Home": 0}})",
     [](ContentReader& r) { return r.Count("/stations") == 0; },
     "scene/shop.json: /stations: must be an array, not object"},
    {"ArrayForAnObject", R"({"groups": ["Hit"]})",
     [](ContentReader& r) { return r.Members("/groups").empty(); },
     "scene/shop.json: /groups: must be an object, not array"},
    {"UnknownField", R"({"gameManager": {"adsInterval": 20, "adsIntervall": 20}})",
     [](ContentReader& r) {
       // The misspelt field is reported without spoiling its neighbour: the read below returns the
       // real 20, not its fallback 0.
       r.ForbidUnknownFields("/gameManager", {"adsInterval"});
       return r.ReadInt("/gameManager/adsInterval", 0) == 20;
     },
     "scene/shop.json: /gameManager: unknown field \"adsIntervall\""},
    {"KeyWithASlash", R"({"props": {"a/b": "x"}})",
     [](ContentReader& r) { return r.ReadInt(ContentReader::Child("/props", "a/b"), 5) == 5; },
     "scene/shop.json: /props/a~1b: must be a whole number, not string"},
    {"NotValidJson", "{\n  \"adsInterval\": ,\n}",
     [](ContentReader& r) { return r.ReadInt("/adsInterval", 20) == 20 && !r.opened(); },
     "scene/shop.json: not valid JSON at line 2, column 18 (byte 19): syntax error while parsing "
     "value - unexpected ','; expected '[', '{', or a literal"},
    {"NumberTooLargeForAnyType", "{\"adsInterval\": 20,\n \"slotSize\": 1e999}",
     [](ContentReader& r) { return r.ReadInt("/adsInterval", 7) == 7 && !r.opened(); },
     "scene/shop.json: not valid JSON at line 2, column 18 (byte 37): number overflow parsing "
     "'1e999'"},
};

INSTANTIATE_TEST_SUITE_P(Reads, ContentReaderJsonProblem, ::testing::ValuesIn(kJsonProblems),
                         [](const ::testing::TestParamInfo<JsonProblemCase>& testInfo) {
                           // Names the test after its row; without this GoogleTest would number
                           // the cases, and a failure would not say which row it was.
                           return std::string(testInfo.param.name);
                         });

TEST(ContentReaderTest, ReadsOnPastEachProblemAndListsThemAllInOrder) {
  // The document mixes good and bad values, so each read after a failure shows that the earlier
  // problem did not stop the reader or change a later result.
  ContentReader reader = ContentReader::ParseJson(R"({
    "gameManager": {"cameraMovingTime": 0.75, "adsInterval": "often"},
    "stations": [{"name": "Home", "art": "art/home"}, {"name": "Furnace"}],
    "counters": {"leftCustomerButton": [330, 420], "rightCustomerButton": [950]},
    "inventory": {"columns": 0, "rows": 4}
  })",
                                                  "shop.json");
  EXPECT_EQ(reader.ReadFloat("/gameManager/cameraMovingTime", 0.6f), 0.75f);
  EXPECT_EQ(reader.ReadInt("/gameManager/adsInterval", 20), 20);
  // Stops the test if the count is wrong, as the reads below index both stations. The count
  // includes the second one although it lacks its art.
  ASSERT_EQ(reader.Count("/stations"), 2u);
  EXPECT_EQ(reader.ReadText("/stations/0/art"), "art/home");
  EXPECT_EQ(reader.ReadText("/stations/1/art", "fallback"), "fallback");
  EXPECT_EQ(reader.ReadPoint("/counters/leftCustomerButton").x, 330.0f);
  // The returned point is not needed; the call is made for the problem it adds.
  reader.ReadPoint("/counters/rightCustomerButton");
  EXPECT_EQ(reader.ReadIntIn("/inventory/columns", 6, 1, kMost), 6);
  EXPECT_EQ(reader.ReadIntIn("/inventory/rows", 6, 1, kMost), 4);
  // The field is absent, but kOptional makes that acceptable: the fallback comes back and no fifth
  // problem joins the list below.
  EXPECT_FALSE(reader.ReadBool("/gameManager/paused", false, Presence::kOptional));
  EXPECT_FALSE(reader.lastReadFailed());  // an optional value may be absent

  const std::vector<std::string> expected = {
      "shop.json: /gameManager/adsInterval: must be a whole number, not string",
      "shop.json: /stations/1/art: missing",
      "shop.json: /counters/rightCustomerButton: must be two numbers [x, y], not [950]",
      "shop.json: /inventory/columns: must be a whole number of at least 1, not 0"};
  EXPECT_EQ(Listed(reader), expected);
  // The status carries the full list, one problem per line, with no line break after the last.
  EXPECT_EQ(reader.status().message(),
            expected[0] + "\n" + expected[1] + "\n" + expected[2] + "\n" + expected[3]);
}

TEST(ContentReaderTest, AFileThatCannotBeReadIsOneProblemAndEveryReadGivesItsFallback) {
  const testing::TempDirectory dir;
  // The test writes nothing into the temporary directory, so this path leads to no file.
  ContentReader reader = ContentReader::OpenJson(dir.Path() / "scene" / "shop.json");
  EXPECT_FALSE(reader.opened());
  // Reads on an unopened reader return their fallbacks quietly. If they added problems of their
  // own, the count of one below would fail.
  EXPECT_EQ(reader.ReadInt("/gameManager/adsInterval", 20), 20);
  EXPECT_EQ(reader.Count("/stations"), 0u);
  const std::vector<std::string> problems = Listed(reader);
  // Must hold before the first element is used below.
  ASSERT_EQ(problems.size(), 1u);
  // Searching backwards from position 0 can only match at the start, so this is a prefix test. The
  // reason in the brackets is left out of the comparison because its wording may differ between
  // systems.
  EXPECT_EQ(
      problems[0].rfind((dir.Path() / "scene" / "shop.json").string() + ": cannot be read (", 0),
      0u)
      << problems[0];
}

TEST(ContentReaderTest, KeysWrittenTwiceAreProblemsOnlyWhereTheLoaderSaysSo) {
  // The key k appears in both list elements, but only the second element repeats it within one
  // object, and only that counts as a duplicate.
  const char* text =
      R"({"a": 1, "b": {"x": 1, "x": 2}, "list": [{"k": 1}, {"k": 1, "k": 2}], "a": 3})";
  ContentReader strict =
      ContentReader::ParseJson(text, "ui.json", ContentReader::DuplicateKeys::kProblem);
  // Problems come in the order in which the repeats are met in the text, so /a is last although
  // its first use opens the document.
  EXPECT_EQ(Listed(strict), (std::vector<std::string>{"ui.json: /b/x: appears twice",
                                                      "ui.json: /list/1/k: appears twice",
                                                      "ui.json: /a: appears twice"}));
  ContentReader lenient = ContentReader::ParseJson(text, "ui.json");
  EXPECT_TRUE(lenient.ok());
  // Without the strict setting the later value wins: 3 replaces 1.
  EXPECT_EQ(lenient.ReadInt("/a", 0), 3);
}

TEST(ContentReaderTest, ANamedEntryNamesTheFieldsInsideIt) {
  ContentReader reader = ContentReader::ParseJson(
      R"({"items": [{"ID": "seven", "extra": 1, "itemStats": {"damage": "a", "glow": 1}}]})",
      "weapons.json");
  // The Note calls add a problem directly, without a read, for checks that the loader makes
  // itself.
  reader.NoteMissing("/items/0/sort");
  reader.ReadInt("/items/0/ID", 0);
  reader.NoteUnknownField("/items/0/extra");
  reader.ReadInt("/items/0/itemStats/damage", 0);
  reader.NoteUnknownField("/items/0/itemStats/glow");
  reader.Note("/items/0", "is no weapon the workstation makes");
  reader.ReadNonEmptyText("/name");
  // The name may be given once the entry is read; it applies to what was noted before.
  reader.NameEntry("/items/0", "entry 0 (\"sword\")");
  // Inside the named entry the rest of the path becomes a field name joined by dots, so
  // /itemStats/damage turns into itemStats.damage. The last problem lies outside the entry and
  // keeps its plain path.
  EXPECT_EQ(
      Listed(reader),
      (std::vector<std::string>{
          "weapons.json: entry 0 (\"sword\"): missing required field \"sort\"",
          "weapons.json: entry 0 (\"sword\"): field \"ID\" must be a whole number, not string",
          "weapons.json: entry 0 (\"sword\"): unknown field \"extra\"",
          "weapons.json: entry 0 (\"sword\"): field \"itemStats.damage\" must be a whole "
          "number, not string",
          "weapons.json: entry 0 (\"sword\"): unknown field \"itemStats.glow\"",
          "weapons.json: entry 0 (\"sword\"): is no weapon the workstation makes",
          "weapons.json: /name: missing"}));
}

// One read of an element's attribute in a small sheet that goes wrong in one way.
struct XmlProblemCase {
  // Follows the same naming rule as the JSON table, as it also ends up in a test name.
  const char* name;
  const char* xml;
  // Finds its element through the reader's own document, then reads an attribute from it and
  // compares the result with the fallback.
  std::function<bool(ContentReader&)> readGivesFallback;
  const char* problem;
};

class ContentReaderXmlProblem : public ::testing::TestWithParam<XmlProblemCase> {};

TEST_P(ContentReaderXmlProblem, NamesTheFileTheElementPathAndTheProblem) {
  const XmlProblemCase& c = GetParam();
  ContentReader reader = ContentReader::ParseXml(c.xml, "Item_Materials.xml");
  EXPECT_TRUE(c.readGivesFallback(reader));
  EXPECT_EQ(Listed(reader), std::vector<std::string>{c.problem});
}

// Looks a row up by the text of its id, so "12x" can be found although it is no number. The result
// is a handle into the reader's document, not a copy, so the reader must outlive it; with no match
// it is a null node.
pugi::xml_node Material(const ContentReader& reader, const char* id) {
  return reader.xml().child("Materials").find_child_by_attribute("Material", "id", id);
}

// Positions in element paths count from 1 and only among siblings of the same name: in the case
// with a Note, the row "12x" is the third child but is reported as Material[2]. That value also
// shows that a number followed by other characters is refused, not cut down to 12.
const XmlProblemCase kXmlProblems[] = {
    {"MissingAttribute", R"(<Materials><Material id="1"/></Materials>)",
     [](ContentReader& r) { return r.ReadAttribute(Material(r, "1"), "name", "?") == "?"; },
     "Item_Materials.xml: Materials/Material[1]@name: missing"},
    {"WordForANumber", R"(<Materials><Material id="1" buyValue="ten"/></Materials>)",
     [](ContentReader& r) { return r.ReadIntAttribute(Material(r, "1"), "buyValue", 9) == 9; },
     "Item_Materials.xml: Materials/Material[1]@buyValue: must be a whole number, not \"ten\""},
    {"NumberBeyond32Bits", R"(<Materials><Material id="1" buyValue="99999999999"/></Materials>)",
     [](ContentReader& r) { return r.ReadIntAttribute(Material(r, "1"), "buyValue", 9) == 9; },
     "Item_Materials.xml: Materials/Material[1]@buyValue: must be a whole number from "
     "-2147483648 to 2147483647, not \"99999999999\""},
    {"PositionCountsElementsOfTheSameName",
     R"(<Materials><Note/><Material id="1"/><Material id="12x"/></Materials>)",
     [](ContentReader& r) { return r.ReadIntAttribute(Material(r, "12x"), "id", 0) == 0; },
     "Item_Materials.xml: Materials/Material[2]@id: must be a whole number, not \"12x\""},
    {"NestedElements",
     R"(<Sheet><Group><Row n="1"/></Group><Group><Row n="2"/><Row/></Group></Sheet>)",
     [](ContentReader& r) {
       // Takes the last Row of the last Group, the one with no n, so both levels of the path need
       // a position of 2.
       const pugi::xml_node row = r.xml().child("Sheet").last_child().last_child();
       return r.ReadIntAttribute(row, "n", -1) == -1;
     },
     "Item_Materials.xml: Sheet/Group[2]/Row[2]@n: missing"},
    {"NotValidXml", "<Materials>\n  <Material id=\"1\">\n</Materials>",
     [](ContentReader& r) { return !r.opened() && !r.xml().child("Materials"); },
     "Item_Materials.xml: not valid XML at line 3, column 3 (byte 34): Start-end tags mismatch"},
};

INSTANTIATE_TEST_SUITE_P(Reads, ContentReaderXmlProblem, ::testing::ValuesIn(kXmlProblems),
                         [](const ::testing::TestParamInfo<XmlProblemCase>& testInfo) {
                           return std::string(testInfo.param.name);
                         });

TEST(ContentReaderTest, ReadsTheAttributesOfAGoodRow) {
  ContentReader reader = ContentReader::ParseXml(
      R"(<Materials><Material id="18" name="copper ore" buyValue="-40"/></Materials>)",
      "Item_Materials.xml");
  // The lookup compares text, while the read below converts the same attribute to a number.
  const pugi::xml_node row = Material(reader, "18");
  EXPECT_EQ(reader.ReadIntAttribute(row, "id", 0), 18);
  EXPECT_EQ(reader.ReadAttribute(row, "name"), "copper ore");
  EXPECT_EQ(reader.ReadIntAttribute(row, "buyValue", 0), -40);
  // Confirms that good reads leave no problem behind, and prints the list if one did.
  EXPECT_TRUE(reader.ok()) << reader.status().message();
}

}  // namespace
}  // namespace anvil
