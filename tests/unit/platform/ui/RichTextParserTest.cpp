/*
 * Checks that the parser turns text with color tags into a list of runs, each a string with an
 * optional colour, and that markup it does not understand stays in the output as literal text. One
 * parameterised test compares the whole run list for each table entry; a separate test covers the
 * variant that returns a bare string with the understood tags removed.
 */
#include "platform/ui/RichTextParser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace anvil {
namespace {

// Dereferences the parsed result directly, so pass only valid digits, without the leading hash.
Color Hex(const char* hex) { return *Color::FromHex(hex); }

struct ParseCase {
  const char* name;
  std::string input;
  std::vector<TextRun> expected;
};

class RichTextParserTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(RichTextParserTest, SplitsIntoColouredRuns) {
  const ParseCase& c = GetParam();
  EXPECT_EQ(RichTextParser::Parse(c.input), c.expected);
}

// A closing tag pairs with the nearest open one. In OneUnclosedAmongClosed it therefore colours b,
// while the outer opening has no partner and joins a in one uncoloured run. A nullopt colour marks
// text outside any understood tag.
INSTANTIATE_TEST_SUITE_P(
    Inputs, RichTextParserTest,
    ::testing::Values(
        ParseCase{"Plain", "Iron Sword", {{"Iron Sword", std::nullopt}}},
        ParseCase{"Empty", "", {}},
        ParseCase{"WholeTextColoured",
                  "<color=#ff8000ff>Dragon Blade</color>",
                  {{"Dragon Blade", Hex("ff8000ff")}}},
        ParseCase{"RunInTheMiddle",
                  "Grade: <color=#4fd672>A</color> (best)",
                  {{"Grade: ", std::nullopt}, {"A", Hex("4fd672")}, {" (best)", std::nullopt}}},
        ParseCase{"SixDigitsAreOpaque",
                  "<color=#8c4a46>C</color>",
                  {{"C", Color{Hex("8c4a46").r, Hex("8c4a46").g, Hex("8c4a46").b, 1.0f}}}},
        ParseCase{"Nested",
                  "<color=#ffffff>a<color=#000000>b</color>c</color>",
                  {{"a", Hex("ffffff")}, {"b", Hex("000000")}, {"c", Hex("ffffff")}}},
        ParseCase{"EmptyRunsVanish", "<color=#ffffff></color>x", {{"x", std::nullopt}}},
        ParseCase{
            "UnclosedOpeningIsText", "<color=#ff0000>red", {{"<color=#ff0000>red", std::nullopt}}},
        ParseCase{"StrayClosingIsText", "fine</color> here", {{"fine</color> here", std::nullopt}}},
        ParseCase{"BadHexIsText",
                  "<color=#12345g>x</color>",
                  {{"<color=#12345g>x</color>", std::nullopt}}},
        ParseCase{"WrongLengthIsText",
                  "<color=#fff>x</color>",
                  {{"<color=#fff>x</color>", std::nullopt}}},
        ParseCase{"MissingHashIsText",
                  "<color=ff0000>x</color>",
                  {{"<color=ff0000>x</color>", std::nullopt}}},
        ParseCase{
            "UnterminatedTagIsText", "a <color=#ff0000 b", {{"a <color=#ff0000 b", std::nullopt}}},
        ParseCase{"OtherTagsAreText", "<b>bold</b>", {{"<b>bold</b>", std::nullopt}}},
        ParseCase{"LoneAngleBrackets", "1 < 2 > 0 <", {{"1 < 2 > 0 <", std::nullopt}}},
        ParseCase{"OneUnclosedAmongClosed",
                  "<color=#ff0000>a<color=#00ff00>b</color>",
                  {{"<color=#ff0000>a", std::nullopt}, {"b", Hex("00ff00")}}},
        ParseCase{"Utf8Survives",
                  "<color=#1eff00>강철 검</color>!",
                  {{"강철 검", Hex("1eff00")}, {"!", std::nullopt}}}),
    [](const ::testing::TestParamInfo<ParseCase>& caseInfo) {
      // The name becomes part of the gtest test name, so it must be unique and free of spaces and
      // punctuation.
      return std::string(caseInfo.param.name);
    });

TEST(RichTextPlainTextTest, DropsOnlyTheUnderstoodTags) {
  EXPECT_EQ(RichTextParser::PlainText("Quality: <color=#a335eeff>Epic</color>"), "Quality: Epic");
  // The opening is not valid hex and stays literal, which leaves the closing tag without a
  // partner, so it stays too.
  EXPECT_EQ(RichTextParser::PlainText("<color=#zzzzzz>x</color>"), "<color=#zzzzzz>x</color>");
}

}  // namespace
}  // namespace anvil
