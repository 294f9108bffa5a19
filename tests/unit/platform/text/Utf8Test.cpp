#include "platform/text/Utf8.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace anvil {
namespace {

constexpr char32_t kBad = 0xFFFD;
#define REPLACEMENT "\xEF\xBF\xBD"

// One text seen by both sides: what the text layout draws from it, and what the record checks
// say about it. The lenient and the strict side part ways on overlong forms, surrogates and
// code points above U+10FFFF.
struct TextCase {
  const char* what;
  std::string bytes;
  std::vector<char32_t> drawn;
  std::optional<std::size_t> firstInvalid;
  std::string repaired;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.what; }

class Utf8TextTest : public testing::TestWithParam<TextCase> {};

TEST_P(Utf8TextTest, DecodesChecksAndRepairsAsEachSideNeeds) {
  const TextCase& c = GetParam();
  EXPECT_EQ(Utf8::Decode(c.bytes), c.drawn);
  EXPECT_EQ(Utf8::FirstInvalidByte(c.bytes), c.firstInvalid);
  const std::string repaired = Utf8::Repaired(c.bytes);
  EXPECT_EQ(repaired, c.repaired);
  EXPECT_EQ(Utf8::FirstInvalidByte(repaired), std::nullopt);  // a repaired text always reads back
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Utf8TextTest,
    testing::Values(
        TextCase{"Empty", "", {}, std::nullopt, ""},
        TextCase{"EveryLength",
                 "A\xC3\xA9\xEB\x8C\x80\xF0\x9F\x98\x80",
                 {0x41, 0xE9, 0xB300, 0x1F600},
                 std::nullopt,
                 "A\xC3\xA9\xEB\x8C\x80\xF0\x9F\x98\x80"},
        TextCase{
            "HighestCodePoint", "\xF4\x8F\xBF\xBF", {0x10FFFF}, std::nullopt, "\xF4\x8F\xBF\xBF"},
        TextCase{"LoneContinuation", "\x80z", {kBad, 'z'}, 0, REPLACEMENT "z"},
        TextCase{"ByteThatBeginsNothing", "ab\xFF", {'a', 'b', kBad}, 2, "ab" REPLACEMENT},
        TextCase{"MissingContinuation",
                 "\xC3"
                 "A",
                 {kBad, 'A'},
                 0,
                 REPLACEMENT "A"},
        TextCase{"CutShortByTheEnd",
                 "ab\xE2\x82",
                 {'a', 'b', kBad, kBad},
                 2,
                 "ab" REPLACEMENT REPLACEMENT},
        // Drawn as the code point it spells, refused by the record checks.
        TextCase{"OverlongNul",
                 "a\xC0\x80"
                 "b",
                 {'a', 0, 'b'},
                 1,
                 "a" REPLACEMENT REPLACEMENT "b"},
        TextCase{
            "OverlongThreeBytes", "\xE0\x80\xAF", {0x2F}, 0, REPLACEMENT REPLACEMENT REPLACEMENT},
        TextCase{"Surrogate",
                 "x\xED\xA0\x80",
                 {'x', 0xD800},
                 1,
                 "x" REPLACEMENT REPLACEMENT REPLACEMENT},
        TextCase{"AboveTheLastCodePoint",
                 "\xF4\x90\x80\x80",
                 {0x110000},
                 0,
                 REPLACEMENT REPLACEMENT REPLACEMENT REPLACEMENT}),
    [](const testing::TestParamInfo<TextCase>& testCase) {
      return std::string(testCase.param.what);
    });

// Append writes the shortest form, and what it writes decodes back and passes the record
// checks, at every boundary between sequence lengths.
TEST(Utf8Test, AppendWritesTheShortestFormAtEveryLengthBoundary) {
  struct Case {
    char32_t codepoint;
    std::string bytes;
  };
  const Case cases[] = {{0x00, std::string(1, '\0')},
                        {0x7F, "\x7F"},
                        {0x80, "\xC2\x80"},
                        {0x7FF, "\xDF\xBF"},
                        {0x800, "\xE0\xA0\x80"},
                        {0xFFFF, "\xEF\xBF\xBF"},
                        {0x10000, "\xF0\x90\x80\x80"},
                        {0x10FFFF, "\xF4\x8F\xBF\xBF"}};
  std::string all = "<";
  for (const Case& c : cases) {
    std::string out = "<";
    Utf8::Append(out, c.codepoint);
    EXPECT_EQ(out, "<" + c.bytes) << "U+" << static_cast<std::uint32_t>(c.codepoint);
    Utf8::Append(all, c.codepoint);
  }
  std::vector<char32_t> expected = {'<'};
  for (const Case& c : cases) expected.push_back(c.codepoint);
  EXPECT_EQ(Utf8::Decode(all), expected);
  EXPECT_EQ(Utf8::FirstInvalidByte(all), std::nullopt);
}

#undef REPLACEMENT

}  // namespace
}  // namespace anvil
