/*
 * Checks how colour markup is split into runs of text, each with an optional colour. Every case is
 * parsed, Hex turns the run colours into text, and the whole list is compared, so the number,
 * order and merging of runs all count.
 */
#include <gtest/gtest.h>

#include "app/RichTextMarkup.h"

namespace anvil {
namespace {

struct MarkupCase {
  const char* label;
  const char* markup;
  std::vector<std::pair<std::string, std::string>> runs;  // text, colour hex or ""
};

// Rounds each channel to the nearest byte, so 0.5 gives 80. Alpha is left out, which is why
// #0000ffcc is expected as 0000ff; no colour gives an empty string.
std::string Hex(const std::optional<Color>& color) {
  if (!color) return "";
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "%02x%02x%02x", static_cast<int>(color->r * 255.0f + 0.5f),
                static_cast<int>(color->g * 255.0f + 0.5f),
                static_cast<int>(color->b * 255.0f + 0.5f));
  return buffer;
}

class RichTextMarkupParse : public ::testing::TestWithParam<MarkupCase> {};

TEST_P(RichTextMarkupParse, SplitsIntoColouredRuns) {
  const auto runs = RichTextMarkup::Parse(GetParam().markup);
  std::vector<std::pair<std::string, std::string>> seen;
  for (const auto& run : runs) seen.emplace_back(run.text, Hex(run.color));
  EXPECT_EQ(seen, GetParam().runs);
}

// The cases also fix what malformed markup does: bad or stray tags stay as plain text in a single
// run.
INSTANTIATE_TEST_SUITE_P(
    Cases, RichTextMarkupParse,
    ::testing::Values(
        MarkupCase{"Plain", "Iron Sword", {{"Iron Sword", ""}}},
        MarkupCase{"OneTag", "Attack <color=#ff8000>+12</color> now",
                   {{"Attack ", ""}, {"+12", "ff8000"}, {" now", ""}}},
        MarkupCase{"Nested", "<color=#ff0000>a<color=#00ff00>b</color>c</color>",
                   {{"a", "ff0000"}, {"b", "00ff00"}, {"c", "ff0000"}}},
        MarkupCase{"AlphaAndQuotes", "<color=\"#0000ffcc\">x</color>", {{"x", "0000ff"}}},
        MarkupCase{"BadColourKeptAsText", "<color=#zz>x</color>", {{"<color=#zz>x</color>", ""}}},
        MarkupCase{"UnclosedTagRunsToTheEnd", "<color=#ffffff>tail", {{"tail", "ffffff"}}},
        MarkupCase{"StrayCloseKept", "a</color>b", {{"a</color>b", ""}}},
        MarkupCase{"LessThanSign", "1 < 2", {{"1 < 2", ""}}},
        MarkupCase{"Empty", "", {}}),
    [](const auto& testCase) { return std::string(testCase.param.label); });

}  // namespace
}  // namespace anvil
