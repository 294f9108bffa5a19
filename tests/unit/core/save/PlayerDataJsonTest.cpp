/*
 * Checks the JSON form of a player record in both directions: ToJson builds a document from a
 * record, FromJson turns a document back into a record or an error, and Parse does so starting
 * from text. The round-trip and refusal tests start from BusyRecord, whose fields differ from
 * those of a fresh record, so a field that was dropped and left at its default would show. The
 * refusal tests look for a part of the error text, so the wording and the field paths in it are
 * pinned here too. Each test builds its own records and documents.
 */
#include <gtest/gtest.h>

#include <limits>

#include <cmath>

#include <string>
#include <vector>

#include "core/save/PlayerDataJson.h"
#include "unit/core/save/NrbfTestStreams.h"

namespace anvil {
namespace {

using Json = nlohmann::ordered_json;

TEST(PlayerDataJsonTest, KeysFollowTheRecordsDeclarationOrder) {
  // One inventory entry is enough, but it is needed: the second half of the test reads the keys of
  // item[0].
  const Json json = PlayerDataJson::ToJson(test::BusyRecord(1));
  std::vector<std::string> keys;
  // The ordered_json type keeps keys in the order they were inserted, so this walk sees the order
  // in which ToJson wrote them. The plain nlohmann::json type would sort them by name and the
  // comparison would fail.
  for (const auto& [key, value] : json.items()) {
    keys.push_back(key);
  }
  const std::vector<std::string> expected = {"level",
                                             "exp",
                                             "reputation",
                                             "money",
                                             "item",
                                             "booster",
                                             "removeAd",
                                             "vibration",
                                             "tutorialComplete",
                                             "newbie",
                                             "demoInt",
                                             "chargingBoost",
                                             "treasureAmount",
                                             "isTraveling",
                                             "OriginSetTime",
                                             "GoalTime",
                                             "productionNum",
                                             "purchase_Inventory1",
                                             "purchase_Inventory2",
                                             "runes",
                                             "skillPoint",
                                             "skillSet",
                                             "quest"};
  EXPECT_EQ(keys, expected);
  std::vector<std::string> entryKeys;
  for (const auto& [key, value] : json["item"][0].items()) {
    entryKeys.push_back(key);
  }
  EXPECT_EQ(entryKeys, (std::vector<std::string>{"itemID", "itemAmount", "itemGrade", "itemEnchant",
                                                 "slotPosition"}));
}

TEST(PlayerDataJsonTest, FreshRecordPrintsPlainValues) {
  const std::string text = PlayerDataJson::ToJson(PlayerData{}).dump();
  // The first 66 characters end just before the closing quote of "booster". The compact dump puts
  // no spaces after colons or commas, and exp keeps its ".0" although its value is whole.
  EXPECT_EQ(text.substr(0, 66),
            R"({"level":1,"exp":0.0,"reputation":0,"money":500,"item":[],"booster)");
  EXPECT_NE(text.find(R"("GoalTime":null)"), std::string::npos);
  EXPECT_NE(text.find(R"("skillSet":[0,0,0,0,0,0,0,0,0,0])"), std::string::npos);
}

TEST(PlayerDataJsonTest, RoundTripsThroughText) {
  PlayerData data = test::BusyRecord(40);
  data.exp = 0.1F;  // prints as 0.1 and reads back to the same float
  // Two three-byte UTF-8 characters, quotes, a backslash and a newline: the last three kinds must
  // be escaped in the text, and all of it must come back byte for byte.
  data.GoalTime = "\xEC\x98\xA4\xED\x9B\x84 \"quoted\" \\ \n";
  const std::string text = PlayerDataJson::ToJson(data).dump(2);
  // A plain widening of 0.1F to double would print 0.10000000149011612, so this holds only if the
  // writer picks the short form.
  EXPECT_NE(text.find("\"exp\": 0.1,"), std::string::npos);
  const auto read = PlayerDataJson::Parse(text);
  ASSERT_TRUE(read.ok()) << read.error();
  EXPECT_EQ(read.value(), data);
}

struct BadJson {
  std::string name;
  // Edits a valid document in place, so that it has a single fault when FromJson sees it.
  std::function<void(Json&)> spoil;
  // Only has to occur somewhere in the error, so a case may give just the start of the full
  // message.
  std::string message;
};

TEST(PlayerDataJsonTest, EveryFieldIsCheckedAndNamed) {
  // The numeric cases sit at the edges: 2147483648 is one above the largest int32, -2147483649 one
  // below the smallest, and 18446744073709551615 would turn into -1 if it were cast to a signed
  // 64-bit integer. The value 1e300 fits a double but not a float. Array faults are named by
  // index, as in 'item[1].itemGrade'.
  const std::vector<BadJson> cases = {
      {"missing field", [](Json& j) { j.erase("runes"); }, "missing field 'runes'"},
      {"unknown field", [](Json& j) { j["rune"] = 1; }, "unknown field 'rune'"},
      {"integer as text", [](Json& j) { j["level"] = "1"; }, "field 'level' must be an integer"},
      {"fraction for an integer", [](Json& j) { j["money"] = 1.5; },
       "field 'money' must be an integer"},
      {"integer above int32", [](Json& j) { j["money"] = 2147483648LL; },
       "field 'money' must be an integer from -2147483648 to 2147483647"},
      {"integer below int32", [](Json& j) { j["money"] = -2147483649LL; },
       "field 'money' must be an integer"},
      {"huge unsigned", [](Json& j) { j["booster"] = 18446744073709551615ULL; },
       "field 'booster' must be an integer"},
      {"exp as text", [](Json& j) { j["exp"] = "0"; }, "field 'exp' must be a number"},
      {"exp beyond float", [](Json& j) { j["exp"] = 1e300; },
       "field 'exp' must be a finite number within float range"},
      {"bool as number", [](Json& j) { j["removeAd"] = 1; },
       "field 'removeAd' must be true or false"},
      {"GoalTime as number", [](Json& j) { j["GoalTime"] = 5; },
       "field 'GoalTime' must be a string or null"},
      {"item not an array", [](Json& j) { j["item"] = Json::object(); },
       "field 'item' must be an array"},
      {"entry not an object", [](Json& j) { j["item"][1] = 3; },
       "field 'item[1]' must be an object"},
      {"entry field missing", [](Json& j) { j["item"][1].erase("itemGrade"); },
       "missing field 'item[1].itemGrade'"},
      {"entry field unknown", [](Json& j) { j["item"][0]["grade"] = 1; },
       "unknown field 'item[0].grade'"},
      {"entry field out of range", [](Json& j) { j["item"][2]["slotPosition"] = 5e9; },
       "field 'item[2].slotPosition' must be an integer"},
      {"skill points as text", [](Json& j) { j["skillSet"][3] = "x"; },
       "field 'skillSet[3]' must be an integer"},
      {"quest flag as number", [](Json& j) { j["quest"][27] = 0; },
       "field 'quest[27]' must be true or false"},
      {"quest not an array", [](Json& j) { j["quest"] = nullptr; },
       "field 'quest' must be an array"},
  };
  for (const BadJson& c : cases) {
    SCOPED_TRACE(c.name);
    // Built anew for each case, so one fault cannot leak into the next. Three entries are needed
    // because the cases reach up to item[2].
    Json json = PlayerDataJson::ToJson(test::BusyRecord(3));
    c.spoil(json);
    const auto read = PlayerDataJson::FromJson(json);
    ASSERT_FALSE(read.ok());
    EXPECT_NE(read.error().find(c.message), std::string::npos) << read.error();
  }
}

TEST(PlayerDataJsonTest, TextThatIsNoJsonObjectIsRefused) {
  const auto notJson = PlayerDataJson::Parse("{\"level\": 1,,}");
  ASSERT_FALSE(notJson.ok());
  EXPECT_NE(notJson.error().find("the text is not JSON"), std::string::npos);
  // This text is valid JSON, so it gets past the syntax check and is refused for its top-level
  // type.
  const auto array = PlayerDataJson::Parse("[1, 2]");
  ASSERT_FALSE(array.ok());
  EXPECT_NE(array.error().find("must be a JSON object"), std::string::npos);
}

TEST(PlayerDataJsonTest, EveryParserErrorIsARefusalNeverAnAbort) {
  // The library reports number overflow with another exception type than a syntax error, so
  // handling syntax errors alone would not cover the first two cases. Byte positions count from 0:
  // in a run of braces the ninth is at byte 8, and in the last case the object is level 1 and the
  // eighth bracket, at byte 13, is level 9. A second '{' is already bad syntax, so the depth
  // message shows that depth is checked first.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {R"({"level": 1e999})", "number overflow parsing '1e999'"},
      {R"({"level": -1e999})", "number overflow"},
      {std::string(100000, '{'), "nests deeper than 8 levels at byte 8"},
      {R"({"a": [[[[[[[[1]]]]]]]]})", "nests deeper than 8 levels at byte 13"},
  };
  for (const auto& [text, message] : cases) {
    // Shortened because one of the texts is 100000 characters long.
    SCOPED_TRACE(text.substr(0, 40));
    const auto read = PlayerDataJson::Parse(text);
    ASSERT_FALSE(read.ok());
    EXPECT_NE(read.error().find(message), std::string::npos) << read.error();
  }
}

TEST(PlayerDataJsonTest, ANonFiniteExpIsWrittenAsTextAndReadBack) {
  for (const auto& [exp, text] : {std::pair{std::numeric_limits<float>::quiet_NaN(), "NaN"},
                                  {std::numeric_limits<float>::infinity(), "Infinity"},
                                  {-std::numeric_limits<float>::infinity(), "-Infinity"}}) {
    SCOPED_TRACE(text);
    PlayerData data = test::BusyRecord(2);
    data.exp = exp;
    // JSON has no literal for these values and the library would dump them as null, which is why
    // they travel as strings.
    const Json json = PlayerDataJson::ToJson(data);
    EXPECT_EQ(json["exp"], text);
    const auto read = PlayerDataJson::Parse(json.dump());
    ASSERT_TRUE(read.ok()) << read.error();
    // NaN is unequal to itself, so it is compared by kind here and by value only for the
    // infinities below.
    EXPECT_EQ(std::isnan(read->exp), std::isnan(exp));
    if (!std::isnan(exp)) {
      EXPECT_EQ(read->exp, exp);
    }
  }
  Json other = PlayerDataJson::ToJson(test::BusyRecord(2));
  // The spelling must match exactly: "NaN" is read, "nan" is refused.
  other["exp"] = "nan";
  EXPECT_FALSE(PlayerDataJson::FromJson(other).ok());
}

}  // namespace
}  // namespace anvil
