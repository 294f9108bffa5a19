/*
 * Checks where the game's data folder comes from and what happens when it is opened. Resolve only
 * picks a path, so its tests feed it an optional explicit path and an environment held in a map,
 * which keeps the real process variables out of the result. Open and At work on the disk, so their
 * tests run inside a temporary folder and look at what was created, removed or refused. Both kinds
 * return a result that must be tested with ok() before its value or its error is read.
 */
#include "platform/storage/DataDirectory.h"

#include <cctype>
#include <map>

#include <gtest/gtest.h>

#include "support/TempDirectory.h"

namespace anvil {
namespace {

using Environment = std::map<std::string, std::string>;

// The lambda copies the map, so the lookup stays valid after a temporary such as the one in
// LookupIn({}) is gone. A missing name gives nullopt while a name mapped to "" gives an empty
// string, which keeps the two cases distinct for Resolve.
DataDirectory::EnvironmentLookup LookupIn(const Environment& environment) {
  return [environment](const char* name) -> std::optional<std::string> {
    const auto it = environment.find(name);
    if (it == environment.end()) {
      return std::nullopt;
    }
    return it->second;
  };
}

struct ResolveCase {
  const char* description;
  std::optional<std::filesystem::path> explicitPath;
  Environment environment;
  std::filesystem::path expected;
};

class DataDirectoryResolveTest : public ::testing::TestWithParam<ResolveCase> {};

TEST_P(DataDirectoryResolveTest, PicksTheFirstSourceThatIsSet) {
  const ResolveCase& c = GetParam();
  const auto resolved = DataDirectory::Resolve(c.explicitPath, LookupIn(c.environment));
  ASSERT_TRUE(resolved.ok()) << resolved.error();
  EXPECT_EQ(*resolved, c.expected);
}

// Holds all three variables at once, so a case using it proves which source wins and not merely
// which one is present.
const Environment kEverything = {
    {"ANVILHEART_DATA_DIR", "/env/dir"}, {"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/smith"}};

// The first rows drop the strongest source one at a time. The explicit path and
// ANVILHEART_DATA_DIR are used as they stand, while the shared bases get a folder added: /xdg
// becomes /xdg/anvilheart. In the last row "." vanishes and "a/.." cancels out, so /env/./a/../dir
// becomes /env/dir.
INSTANTIATE_TEST_SUITE_P(
    Sources, DataDirectoryResolveTest,
    ::testing::Values(
        ResolveCase{"explicit wins", std::filesystem::path("/cli/dir"), kEverything, "/cli/dir"},
        ResolveCase{"environment variable next", std::nullopt, kEverything, "/env/dir"},
        ResolveCase{"then XDG",
                    std::nullopt,
                    {{"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/smith"}},
                    "/xdg/anvilheart"},
        ResolveCase{"relative XDG is ignored",
                    std::nullopt,
                    {{"XDG_DATA_HOME", "relative/xdg"}, {"HOME", "/home/smith"}},
                    "/home/smith/.local/share/anvilheart"},
        ResolveCase{"empty variables count as unset",
                    std::nullopt,
                    {{"ANVILHEART_DATA_DIR", ""}, {"XDG_DATA_HOME", ""}, {"HOME", "/home/smith"}},
                    "/home/smith/.local/share/anvilheart"},
        ResolveCase{"paths are normalised",
                    std::nullopt,
                    {{"ANVILHEART_DATA_DIR", "/env/./a/../dir"}},
                    "/env/dir"}),
    [](const ::testing::TestParamInfo<ResolveCase>& testInfo) {
      std::string name = testInfo.param.description;
      for (char& ch : name) {
        // GoogleTest accepts only letters, digits and underscores here, so "explicit wins" becomes
        // "explicit_wins". The cast matters because isalnum is undefined for negative char values.
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      }
      return name;
    });

TEST(DataDirectoryTest, RelativeExplicitPathIsTakenFromTheWorkingFolder) {
  const auto resolved = DataDirectory::Resolve(std::filesystem::path("saves-here"), LookupIn({}));
  ASSERT_TRUE(resolved.ok()) << resolved.error();
  EXPECT_TRUE(resolved->is_absolute());
  EXPECT_EQ(*resolved, std::filesystem::current_path() / "saves-here");
}

TEST(DataDirectoryTest, NothingSetIsAClearError) {
  const auto resolved = DataDirectory::Resolve(std::nullopt, LookupIn({}));
  ASSERT_FALSE(resolved.ok());
  EXPECT_NE(resolved.error().find("ANVILHEART_DATA_DIR"), std::string::npos) << resolved.error();
}

TEST(DataDirectoryTest, EmptyExplicitPathIsRejected) {
  // An optional holding an empty path still counts as given, so Resolve must fail here and not
  // fall back to the variables in kEverything.
  const auto resolved = DataDirectory::Resolve(std::filesystem::path(), LookupIn(kEverything));
  ASSERT_FALSE(resolved.ok());
  EXPECT_NE(resolved.error().find("empty"), std::string::npos) << resolved.error();
}

TEST(DataDirectoryTest, OpenCreatesTheFolderAndItsSubfolders) {
  const testing::TempDirectory temp;
  const auto root = temp.Path() / "deep" / "data";
  // Neither "deep" nor "data" exists yet, so Open has to create the missing parent as well. HOME
  // is also set, to a different folder, so the root check shows which variable was followed.
  const auto opened = DataDirectory::Open(
      std::nullopt,
      LookupIn({{"HOME", temp.Path().string()}, {"ANVILHEART_DATA_DIR", root.string()}}));
  ASSERT_TRUE(opened.ok()) << opened.error();
  EXPECT_EQ(opened->Root(), root);
  EXPECT_TRUE(std::filesystem::is_directory(root));
  EXPECT_EQ(opened->File("preferences.json"), root / "preferences.json");

  const auto saves = opened->Subfolder("saves");
  ASSERT_TRUE(saves.ok()) << saves.error();
  EXPECT_TRUE(std::filesystem::is_directory(root / "saves"));
}

TEST(DataDirectoryTest, OpeningSweepsAwayHalfwrittenTemporaries) {
  const testing::TempDirectory temp;
  temp.Write(".preferences.json.tmp-a1B2c3", "{\"form");
  temp.Write("saves/.MY_SAVE_GAME.sav.tmp-Zz9Yy8", "half a record");
  temp.Write("saves/MY_SAVE_GAME.sav", "a whole record");
  temp.Write("saves/.hidden-notes", "not a temporary");

  const auto opened = DataDirectory::At(temp.Path());
  ASSERT_TRUE(opened.ok()) << opened.error();
  ASSERT_TRUE(opened->Subfolder("saves").ok());
  EXPECT_EQ(temp.List(), std::vector<std::string>{"saves"});
  // The sweep goes by the ".tmp-" pattern and not by the leading dot, so .hidden-notes survives.
  // The extra parentheses keep the commas in the braces from splitting the macro's arguments.
  EXPECT_EQ(temp.List("saves"), (std::vector<std::string>{".hidden-notes", "MY_SAVE_GAME.sav"}));
}

TEST(DataDirectoryTest, OpenFailsClearlyWhenTheFolderCannotBeMade) {
  const testing::TempDirectory temp;
  temp.Write("occupied", "a file, not a folder");

  const auto onAFile = DataDirectory::At(temp.Path() / "occupied");
  ASSERT_FALSE(onAFile.ok());
  EXPECT_NE(onAFile.error().find("not a folder"), std::string::npos) << onAFile.error();

  // Here the parent is a file, so creation itself fails, unlike the case above where the path
  // exists but is the wrong kind.
  const auto underAFile = DataDirectory::At(temp.Path() / "occupied" / "data");
  ASSERT_FALSE(underAFile.ok());
  EXPECT_NE(underAFile.error().find("cannot create"), std::string::npos) << underAFile.error();
  EXPECT_NE(underAFile.error().find("occupied/data"), std::string::npos) << underAFile.error();
}

}  // namespace
}  // namespace anvil
