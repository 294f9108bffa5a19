/*
 * Checks which privacy page the intro values accept: an existing file inside the content folder,
 * named by a relative path. The shipped content is read once as it is, and small folders written
 * by the test supply the refused entries and one good one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "scenes/values/IntroValues.h"
#include "support/TempDirectory.h"

namespace anvil {
namespace {

TEST(IntroValuesTest, TheShippedPrivacyPageIsAFileOfTheContent) {
  const Result<IntroValues> values = IntroValues::Read(ANVILHEART_DEFAULT_CONTENT_DIR);
  ASSERT_TRUE(values.ok()) << values.error();
  EXPECT_TRUE(std::filesystem::is_regular_file(
      std::filesystem::path(ANVILHEART_DEFAULT_CONTENT_DIR) / values->privacyPage));
}

// The page is opened in the player's browser: a modder's content may name only a file of its
// own folder, never one elsewhere on the computer.
TEST(IntroValuesTest, APageOutsideTheContentOrMissingIsRefusedNamingTheEntry) {
  struct Case {
    const char* json;
    const char* problem;
  };
  // The second path goes into intro, back up and then out of the folder. "intro" exists but is a
  // folder, so being there is not enough.
  const Case cases[] = {
      {R"({"privacyPage": "/etc/passwd"})", "not an absolute one"},
      {R"({"privacyPage": "intro/../../outside.html"})", "must not leave the content folder"},
      {R"({"privacyPage": "intro/missing.html"})", "is no file of the content folder"},
      {R"({"privacyPage": "intro"})", "is no file of the content folder"},
      {R"({"privacyPage": ""})", "/privacyPage"},
      {R"({"privacyPage": "intro/page.html", "extra": 1})", "unknown field \"extra\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    const testing::TempDirectory content;
    // The page is present in every case, so the last one can fail only for its extra field.
    content.Write("intro/page.html", "<p>page</p>");
    content.Write("scene/intro.json", c.json);
    const Result<IntroValues> values = IntroValues::Read(content.Path());
    ASSERT_FALSE(values.ok());
    EXPECT_NE(values.error().find("scene/intro.json"), std::string::npos) << values.error();
    EXPECT_NE(values.error().find(c.problem), std::string::npos) << values.error();
  }
  // The same page with a plain entry is accepted, so the refusals above come from the entries and
  // not from the set-up.
  const testing::TempDirectory content;
  content.Write("intro/page.html", "<p>page</p>");
  content.Write("scene/intro.json", R"({"privacyPage": "intro/page.html"})");
  const Result<IntroValues> values = IntroValues::Read(content.Path());
  ASSERT_TRUE(values.ok()) << values.error();
  EXPECT_EQ(values->privacyPage, "intro/page.html");
}

}  // namespace
}  // namespace anvil
