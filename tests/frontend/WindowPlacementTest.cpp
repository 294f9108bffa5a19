/*
 * Checks the text form of a window placement and its place in the preferences. A table of texts
 * goes through Parse, and each text that reads must come back unchanged from Format. A second test
 * sends a placement through Save and Load on an in-memory store, then plants a damaged value to
 * see it refused, logged and left in place.
 */
#include <gtest/gtest.h>

#include "app/WindowPlacement.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "support/LogCapture.h"

namespace anvil {
namespace {

TEST(WindowPlacementTest, StoredTextReadsOrIsRefused) {
  struct Case {
    const char* text;
    std::optional<WindowPlacement> expected;
  };
  // The accepted rows touch the limits: width 160 reads and 159 does not, height 8192 reads and
  // 9000 does not. The row with two dashes sets only fullscreen in its expectation, so 1280 and
  // 720 must also be the defaults.
  const std::vector<Case> cases = {
      {"1600 900 40 -20 0", WindowPlacement{.width = 1600, .height = 900, .x = 40, .y = -20}},
      {"1280 720 - - 1", WindowPlacement{.fullscreen = true}},
      {"160 8192 0 0 0", WindowPlacement{.width = 160, .height = 8192, .x = 0, .y = 0}},
      {"159 720 0 0 0", std::nullopt},    // too narrow
      {"1280 9000 0 0 0", std::nullopt},  // too tall
      {"1280 720 0 0 2", std::nullopt},   // fullscreen is 0 or 1
      {"1280 720 - 5 0", std::nullopt},   // a position is both or neither
      {"1280 720 99999999 0 0", std::nullopt},
      {"1280x720 0 0 0", std::nullopt},
      {"1280 720 0 0", std::nullopt},
      {"1280 720 0 0 0 7", std::nullopt},
      {"1280  720 0 0 0", std::nullopt},
      {"", std::nullopt},
      {"big small - - no", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto read = WindowPlacement::Parse(c.text);
    ASSERT_EQ(read.has_value(), c.expected.has_value());
    // A refused text has no fields to compare; the assertion above already proved that both sides
    // are empty.
    if (!read) continue;
    EXPECT_EQ(read->width, c.expected->width);
    EXPECT_EQ(read->height, c.expected->height);
    EXPECT_EQ(read->x, c.expected->x);
    EXPECT_EQ(read->y, c.expected->y);
    EXPECT_EQ(read->fullscreen, c.expected->fullscreen);
    EXPECT_EQ(read->Format(), c.text) << "what is written reads back the same";
  }
}

TEST(WindowPlacementTest, KeptInThePreferencesAndABadValueIsIgnoredWithAWarning) {
  MemoryPreferenceStore preferences;
  EXPECT_FALSE(WindowPlacement::Load(preferences).has_value());
  const WindowPlacement placed{.width = 1024, .height = 600, .x = 10, .y = 30, .fullscreen = true};
  placed.Save(preferences);
  const auto loaded = WindowPlacement::Load(preferences);
  ASSERT_TRUE(loaded.has_value());
  EXPECT_EQ(loaded->Format(), placed.Format());

  preferences.SetString(WindowPlacement::kPreference, "1024 600 garbage");
  // The capture has to exist before the load whose warning it is asked for.
  const testing::LogCapture log;
  EXPECT_FALSE(WindowPlacement::Load(preferences).has_value());
  EXPECT_TRUE(log.Contains(spdlog::level::warn, "does not read")) << log.Dump();
  EXPECT_EQ(preferences.GetString(WindowPlacement::kPreference), "1024 600 garbage")
      << "reading changes nothing that is stored";
}

}  // namespace
}  // namespace anvil
