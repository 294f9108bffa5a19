/*
 * Feeds script text to the parser and checks the commands, or the error, that come back. A good
 * script gives a list in the order of its lines, each command with its kind, its line number and
 * its arguments sorted into points, names, a count or seconds. One bad line fails the whole parse,
 * even between good ones, and the error must name the place and quote the line.
 */
#include <gtest/gtest.h>

#include "app/ScriptParser.h"

namespace anvil {
namespace {

TEST(ScriptParser, ReadsEveryCommandSkippingCommentsAndBlankLines) {
  const auto parsed = ScriptParser::ParseText(
      "# open the shop\n"
      "\n"
      "click 10 20.5\n"
      "click-object \"Shop Button\"\n"
      "drag 1 2 3 4   # trailing comment\n"
      "drag-object SlotA Canvas/Trash\n"
      "hover 5 6\r\n"
      "hover-object Slot\n"
      "scroll 7 8 -2\n"
      "key Escape\n"
      "wait 0.5\n"
      "frames 3\n"
      "screenshot out/shop.PNG\n"
      "close-window\n",
      "t");
  ASSERT_TRUE(parsed.ok()) << parsed.error();
  const auto& c = parsed.value();
  ASSERT_EQ(c.size(), 12u);
  using Kind = ScriptCommand::Kind;
  EXPECT_EQ(c[0].kind, Kind::Click);
  EXPECT_EQ(c[0].line, 3);
  EXPECT_FLOAT_EQ(c[0].points[0].y, 20.5f);
  EXPECT_EQ(c[1].names[0], "Shop Button");
  EXPECT_EQ(c[2].points.size(), 2u);
  EXPECT_EQ(c[3].names, (std::vector<std::string>{"SlotA", "Canvas/Trash"}));
  // This line ends in a carriage return and a newline; the return must not become part of the last
  // number.
  EXPECT_EQ(c[4].kind, Kind::Hover);
  EXPECT_EQ(c[6].count, -2);
  // Key names are put into lower case, while the screenshot path below keeps its case and may end
  // in .PNG.
  EXPECT_EQ(c[7].names[0], "escape");
  EXPECT_FLOAT_EQ(c[8].seconds, 0.5f);
  EXPECT_EQ(c[9].count, 3);
  EXPECT_EQ(c[10].names[0], "out/shop.PNG");
  EXPECT_EQ(c[10].line, 13);
  EXPECT_EQ(c[11].kind, Kind::CloseWindow);
}

// The label names the test, the line is put into a script, and the fragment is text the error must
// contain.
struct BadLine {
  const char* label;
  const char* line;
  const char* fragment;
};

class ScriptParserErrors : public ::testing::TestWithParam<BadLine> {};

TEST_P(ScriptParserErrors, NameTheFileTheLineAndTheProblem) {
  // A command and a comment come first, so the bad line is always the third and the error must say
  // 3.
  const std::string text =
      std::string("frames 1\n# fine so far\n") + GetParam().line + "\nframes 2\n";
  const auto parsed = ScriptParser::ParseText(text, "play.txt");
  ASSERT_FALSE(parsed.ok());
  EXPECT_NE(parsed.error().find("play.txt:3: "), std::string::npos) << parsed.error();
  EXPECT_NE(parsed.error().find(GetParam().fragment), std::string::npos) << parsed.error();
  EXPECT_NE(parsed.error().find(GetParam().line), std::string::npos) << parsed.error();
}

// Infinity needs a case of its own, since the standard conversions accept "inf" as a number. The
// zero cases lie just outside the allowed ranges.
INSTANTIATE_TEST_SUITE_P(
    Lines, ScriptParserErrors,
    ::testing::Values(BadLine{"UnknownCommand", "clik 1 2", "unknown command 'clik'"},
                      BadLine{"MissingCoordinate", "click 10", "takes 2 arguments"},
                      BadLine{"NotANumber", "click ten 20", "'ten' is not a number"},
                      BadLine{"InfiniteNumber", "click inf 20", "'inf' is not a number"},
                      BadLine{"DragShort", "drag 1 2 3", "takes 4 arguments"},
                      BadLine{"UnclosedQuote", "click-object \"Shop", "quote is not closed"},
                      BadLine{"UnknownKey", "key enterr", "unknown key 'enterr'"},
                      BadLine{"NegativeWait", "wait -1", "0 to 86400 seconds"},
                      BadLine{"ZeroFrames", "frames 0", "from 1 to 1000000"},
                      BadLine{"FractionalFrames", "frames 2.5", "from 1 to 1000000"},
                      BadLine{"ZeroScroll", "scroll 1 2 0", "non-zero whole number"},
                      BadLine{"NotPng", "screenshot shot.jpg", "end in .png"},
                      BadLine{"ExtraArgument", "key escape now", "takes 1 argument"},
                      BadLine{"CloseWindowTakesNothing", "close-window now", "takes 0 arguments"}),
    [](const auto& testCase) { return std::string(testCase.param.label); });

TEST(ScriptParser, MissingFileIsAClearError) {
  // Here the error carries the path alone, as there is no line to name.
  const auto parsed = ScriptParser::ParseFile("/nonexistent/play.txt");
  ASSERT_FALSE(parsed.ok());
  EXPECT_NE(parsed.error().find("cannot read the script /nonexistent/play.txt"), std::string::npos);
}

}  // namespace
}  // namespace anvil
