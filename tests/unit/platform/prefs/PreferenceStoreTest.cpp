/*
 * Checks typed key-value preferences, first through a contract run against both the memory and the
 * file store, then through tests of the file store alone. The file tests write, reopen the same
 * path with a new store and compare, since a value read from the first store could come from
 * memory. Damaged content is put in place before a store is constructed, because the constructor
 * reads the file and moves a bad one aside. Log capture likewise has to begin before that
 * construction.
 */
#include <sys/stat.h>

#include <cmath>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "platform/prefs/FilePreferenceStore.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"

namespace anvil {
namespace {

// The behaviour every store shares, run against both of them.
template <class Store>
class PreferenceStoreContract : public ::testing::Test {
 protected:
  PreferenceStore& store() { return *store_; }

 private:
  testing::TempDirectory dir_;
  // The initialiser calls Make, which uses dir_ for the file store. Members are initialised in the
  // order they are declared, so dir_ must stay above this line.
  std::unique_ptr<PreferenceStore> store_ = Make();

  std::unique_ptr<PreferenceStore> Make() {
    // The branch is chosen at compile time for each store type. The memory store needs no path.
    if constexpr (std::is_same_v<Store, FilePreferenceStore>) {
      return std::make_unique<FilePreferenceStore>(dir_.Path() / "preferences.json");
    } else {
      return std::make_unique<MemoryPreferenceStore>();
    }
  }
};

using StoreTypes = ::testing::Types<MemoryPreferenceStore, FilePreferenceStore>;
// Each TYPED_TEST below runs once per type in the list. The fixture is a template there, so its
// members have to be reached through this->.
TYPED_TEST_SUITE(PreferenceStoreContract, StoreTypes);

// Without a default given, an int reads as 0. Reading must not create the key either, which the
// last check sees.
TYPED_TEST(PreferenceStoreContract, MissingKeysReadAsTheDefault) {
  PreferenceStore& prefs = this->store();
  EXPECT_EQ(prefs.GetInt("Accept"), 0);
  EXPECT_EQ(prefs.GetInt("toggle_Vibration", 1), 1);
  EXPECT_EQ(prefs.GetFloat("MasterVolume", 1.0f), 1.0f);
  EXPECT_EQ(prefs.GetString("GoalTime", "none"), "none");
  EXPECT_TRUE(prefs.GetBool("EventDialog", true));
  EXPECT_FALSE(prefs.HasKey("Accept"));
}

TYPED_TEST(PreferenceStoreContract, EachTypeReadsBackOnlyAsItself) {
  PreferenceStore& prefs = this->store();
  prefs.SetInt("RoyalOrderCount", -42);
  prefs.SetFloat("BGMVolume", 0.1f);
  prefs.SetString("GoalTime", "2026-12-23 14:05:09 +0000");

  EXPECT_EQ(prefs.GetInt("RoyalOrderCount"), -42);
  // Compared exactly, without a tolerance, so the stored number has to come back as the very same
  // float.
  EXPECT_EQ(prefs.GetFloat("BGMVolume"), 0.1f);
  EXPECT_EQ(prefs.GetString("GoalTime"), "2026-12-23 14:05:09 +0000");
  // A value of another type reads as the default.
  EXPECT_EQ(prefs.GetFloat("RoyalOrderCount", 9.5f), 9.5f);
  // Reading with the wrong type does not convert: -42 does not become "-42" but gives the caller's
  // default.
  EXPECT_EQ(prefs.GetString("RoyalOrderCount", "d"), "d");
  EXPECT_EQ(prefs.GetInt("BGMVolume", 7), 7);
  EXPECT_EQ(prefs.GetInt("GoalTime", 7), 7);

  // Writing another type replaces the value.
  prefs.SetString("RoyalOrderCount", "three");
  EXPECT_EQ(prefs.GetInt("RoyalOrderCount", 5), 5);
  EXPECT_EQ(prefs.GetString("RoyalOrderCount"), "three");
}

TYPED_TEST(PreferenceStoreContract, BooleansAreTheInts1And0) {
  PreferenceStore& prefs = this->store();
  prefs.SetBool("Tutorial_Basic", true);
  prefs.SetBool("Request", false);
  prefs.SetInt("Odd", 2);
  prefs.SetString("Text", "1");

  EXPECT_EQ(prefs.GetInt("Tutorial_Basic"), 1);
  // The default of 9 differs from the stored 0, so this tells a stored false from a missing key.
  EXPECT_EQ(prefs.GetInt("Request", 9), 0);
  EXPECT_TRUE(prefs.GetBool("Tutorial_Basic"));
  EXPECT_FALSE(prefs.GetBool("Request", true));
  EXPECT_FALSE(prefs.GetBool("Odd", true));  // only 1 is true
  EXPECT_TRUE(prefs.GetBool("Text", true));  // not an int: the default
}

// Five values are stored. Asking for 7 adds two of the given default at the end, asking for 2 cuts
// the rest, and asking for no length gives what was stored.
TYPED_TEST(PreferenceStoreContract, BoolArraysKeepOrderAndPadToTheAskedLength) {
  PreferenceStore& prefs = this->store();
  const std::vector<bool> quests = {true, false, false, true, true};
  prefs.SetBoolArray("QuestAchievement", quests);

  EXPECT_EQ(prefs.GetString("QuestAchievement"), "10011");
  EXPECT_EQ(prefs.GetBoolArray("QuestAchievement"), quests);
  EXPECT_EQ(prefs.GetBoolArray("QuestAchievement", false, 7),
            (std::vector<bool>{true, false, false, true, true, false, false}));
  EXPECT_EQ(prefs.GetBoolArray("QuestAchievement", false, 2), (std::vector<bool>{true, false}));
  EXPECT_EQ(prefs.GetBoolArray("Missing", true, 3), std::vector<bool>(3, true));

  prefs.SetBoolArray("Empty", {});
  // An empty array is a stored value: the key exists, although the array reads back the same as a
  // missing one would.
  EXPECT_TRUE(prefs.HasKey("Empty"));
  EXPECT_TRUE(prefs.GetBoolArray("Empty").empty());

  // One foreign character spoils the whole string. The readable "10" in front is not used, so with
  // a length of 2 both places hold the default.
  prefs.SetString("Garbled", "10x1");
  EXPECT_TRUE(prefs.GetBoolArray("Garbled").empty());
  EXPECT_EQ(prefs.GetBoolArray("Garbled", true, 2), std::vector<bool>(2, true));
}

TYPED_TEST(PreferenceStoreContract, DeleteRemovesOneKeyOrAll) {
  PreferenceStore& prefs = this->store();
  prefs.SetInt("Accept", 1);
  prefs.SetBool("GrantPush", true);
  prefs.DeleteKey("Accept");
  // Deleting a key that was never stored is allowed and leaves the other keys alone.
  prefs.DeleteKey("NeverStored");
  EXPECT_FALSE(prefs.HasKey("Accept"));
  EXPECT_EQ(prefs.GetInt("Accept", 3), 3);
  EXPECT_TRUE(prefs.HasKey("GrantPush"));

  prefs.DeleteAll();
  EXPECT_FALSE(prefs.HasKey("GrantPush"));
}

// The NaN and the infinity must both leave the earlier 0.5 in place. Each refusal logs one error
// that names the key, which makes two.
TYPED_TEST(PreferenceStoreContract, NonFiniteFloatsAreRefusedAndLogged) {
  const testing::LogCapture log;
  PreferenceStore& prefs = this->store();
  prefs.SetFloat("SFXVolume", 0.5f);
  prefs.SetFloat("SFXVolume", std::nanf(""));
  prefs.SetFloat("SFXVolume", INFINITY);
  EXPECT_EQ(prefs.GetFloat("SFXVolume"), 0.5f);
  EXPECT_EQ(log.Count(spdlog::level::err, "SFXVolume"), 2) << log.Dump();
}

// The file store across restarts and with bad files.
class FilePreferenceStoreTest : public ::testing::Test {
 protected:
  std::filesystem::path PrefsFile() const { return dir.Path() / "preferences.json"; }
  // Lists the copies kept aside in the folder. Searching backwards from position 0 can match
  // nowhere but at the start, so rfind works here as a test for the prefix.
  std::vector<std::string> KeptCopies() const {
    std::vector<std::string> copies;
    for (const auto& name : dir.List()) {
      if (name.rfind("preferences.json.corrupt-", 0) == 0) copies.push_back(name);
    }
    return copies;
  }

  testing::TempDirectory dir;
};

TEST_F(FilePreferenceStoreTest, EverythingSurvivesARestart) {
  {
    // The inner block ends this store before the file is opened again, so the second store has
    // just the file to go by.
    FilePreferenceStore prefs(PrefsFile());
    prefs.SetInt("Accept", 1);
    prefs.SetFloat("MasterVolume", 0.37f);
    prefs.SetString("SaveLocal", "AAEAAAD/////AQAAAAAAAAAM");
    prefs.SetBoolArray("QuestAchievement", {false, true});
    prefs.SetInt("Gone", 5);
    // The key is deleted after it was written, so a file not brought up to date by the deletion
    // would bring it back.
    prefs.DeleteKey("Gone");
    EXPECT_TRUE(prefs.LastWrite().ok()) << prefs.LastWrite().message();
  }
  const FilePreferenceStore reopened(PrefsFile());
  EXPECT_EQ(reopened.GetInt("Accept"), 1);
  // Exact equality again, this time through the text of the file: 0.37f must be written with
  // enough digits to give the same float.
  EXPECT_EQ(reopened.GetFloat("MasterVolume"), 0.37f);
  EXPECT_EQ(reopened.GetString("SaveLocal"), "AAEAAAD/////AQAAAAAAAAAM");
  EXPECT_EQ(reopened.GetBoolArray("QuestAchievement"), (std::vector<bool>{false, true}));
  EXPECT_FALSE(reopened.HasKey("Gone"));
  EXPECT_FALSE(reopened.KeptAsideCopy().has_value());

  // Types survive too: the int is not a float after the restart.
  EXPECT_EQ(reopened.GetFloat("Accept", -1.0f), -1.0f);
}

TEST_F(FilePreferenceStoreTest, TheDataFolderHoldsTheFile) {
  const auto data = DataDirectory::At(dir.Path() / "data");
  ASSERT_TRUE(data.ok()) << data.error();
  // Constructed from the data directory instead of a file path; the store itself adds the file
  // name.
  FilePreferenceStore prefs(*data);
  prefs.SetInt("Accept", 1);
  EXPECT_TRUE(dir.Exists("data/preferences.json"));
}

// A value nested a hundred thousand levels deep inside one entry.
const std::string kDeeplyNested =
    R"({"format": 1, "values": {"Accept": {"int": 1}, "Deep": {"int": )" +
    std::string(100000, '[') + std::string(100000, ']') + "}}}";

// One damaged file and what should be left of it. The flag tells apart damage that costs the whole
// file from a single bad entry that is dropped while its neighbours stay.
struct CorruptCase {
  const char* name;
  const char* contents;
  const char* problem;      // appears in the warning
  bool keepsReadableEntry;  // the entry "Accept" = 1 survives
};

class CorruptPreferenceFileTest : public FilePreferenceStoreTest,
                                  public ::testing::WithParamInterface<CorruptCase> {};

// Follows one damaged file through two starts: the first must save what is readable, keep the
// original and warn, and the second must find a good file.
TEST_P(CorruptPreferenceFileTest, GivesDefaultsKeepsTheFileAsideAndWarns) {
  const CorruptCase& c = GetParam();
  dir.Write("preferences.json", c.contents);
  const testing::LogCapture log;

  FilePreferenceStore prefs(PrefsFile());

  EXPECT_EQ(prefs.GetFloat("MasterVolume", 1.0f), 1.0f);
  EXPECT_EQ(prefs.GetInt("Accept", 0), c.keepsReadableEntry ? 1 : 0);
  ASSERT_TRUE(prefs.KeptAsideCopy().has_value());
  // The copy must hold the same bytes as the damaged file, so nothing is lost even when no entry
  // could be read.
  EXPECT_EQ(dir.Read(prefs.KeptAsideCopy()->filename().string()), c.contents);
  // The name of the copy begins with the full path of the file, so a second warning naming just
  // the copy would be counted here too.
  EXPECT_EQ(log.Count(spdlog::level::warn, PrefsFile().string()), 1) << log.Dump();
  EXPECT_TRUE(log.Contains(spdlog::level::warn, prefs.KeptAsideCopy()->string())) << log.Dump();
  EXPECT_TRUE(log.Contains(spdlog::level::warn, c.problem)) << log.Dump();

  // The store works on, and the next start finds a sound file and keeps nothing more aside.
  prefs.SetInt("toggle_SFXVolume", 0);
  const FilePreferenceStore restarted(PrefsFile());
  EXPECT_EQ(restarted.GetInt("toggle_SFXVolume", 1), 0);
  EXPECT_EQ(restarted.GetInt("Accept", 0), c.keepsReadableEntry ? 1 : 0);
  EXPECT_FALSE(restarted.KeptAsideCopy().has_value());
  // Still the one copy from the first start.
  EXPECT_EQ(KeptCopies().size(), 1u);
}

// 99999999999 is too large for a 32-bit int, and 18446744073709551615 is 2^64 - 1, too large even
// for a signed 64-bit one; in both cases just that entry is lost. The float 1e999 is beyond a
// double and fails as invalid JSON, taking the good entry with it. The DeeplyNested case borrows
// its text from the constant above, which has static storage and so outlives the tests.
INSTANTIATE_TEST_SUITE_P(
    BadFiles, CorruptPreferenceFileTest,
    ::testing::Values(
        CorruptCase{"Truncated", R"({"format": 1, "values": {"Accept": {"in)", "not valid JSON",
                    false},
        CorruptCase{"Binary", "\x01\x02\xff\xfe", "not valid JSON", false},
        CorruptCase{"Empty", "", "not valid JSON", false},
        CorruptCase{"WrongShape", R"([1, 2, 3])", "format 1", false},
        CorruptCase{"UnknownFormat", R"({"format": 7, "values": {}})", "format 1", false},
        CorruptCase{"ValuesNotAnObject", R"({"format": 1, "values": 3})", "\"values\"", false},
        CorruptCase{
            "OneBadEntry",
            R"({"format": 1, "values": {"Accept": {"int": 1}, "MasterVolume": {"int": "loud"}}})",
            "entry 'MasterVolume'", true},
        CorruptCase{
            "IntOutOfRange",
            R"({"format": 1, "values": {"Accept": {"int": 1}, "Big": {"int": 99999999999}}})",
            "entry 'Big': int out of range", true},
        CorruptCase{
            "IntPast64Bits",
            R"({"format": 1, "values": {"Accept": {"int": 1}, "Big": {"int": 18446744073709551615}}})",
            "entry 'Big': int out of range", true},
        CorruptCase{"NumberOverflow",
                    R"({"format": 1, "values": {"Accept": {"int": 1}, "Big": {"float": 1e999}}})",
                    "not valid JSON", false},
        CorruptCase{"DeeplyNested", kDeeplyNested.c_str(), "nested deeper than 8 levels", false},
        CorruptCase{
            "NestedValueIsNamedNotPrinted",
            R"({"format": 1, "values": {"Accept": {"int": 1}, "Odd": {"int": [[1, 2], {"a": 3}]}}})",
            "\"int\" holding an array is not a stored value", true}),
    [](const ::testing::TestParamInfo<CorruptCase>& testInfo) { return testInfo.param.name; });

TEST_F(FilePreferenceStoreTest, AnUnreadablePathIsKeptAsideToo) {
  std::filesystem::create_directories(PrefsFile());  // a folder where the file should be
  const testing::LogCapture log;
  FilePreferenceStore prefs(PrefsFile());
  ASSERT_TRUE(prefs.KeptAsideCopy().has_value());
  EXPECT_TRUE(std::filesystem::is_directory(*prefs.KeptAsideCopy()));
  EXPECT_TRUE(log.Contains(spdlog::level::warn, "cannot read")) << log.Dump();

  prefs.SetInt("Accept", 1);
  // The temporary store reads the path anew, which proves that the folder was moved out of the way
  // and a regular file took its place.
  EXPECT_EQ(FilePreferenceStore(PrefsFile()).GetInt("Accept"), 1);
}

// A pipe or an oversized file where the preferences should be is kept aside unread: the start
// never waits on it nor reads it whole.
TEST_F(FilePreferenceStoreTest, APipeOrAnOversizedFileIsKeptAsideUnread) {
  // The makers return void because ASSERT_EQ needs that. Inside a lambda it ends just the lambda,
  // not the test.
  const std::vector<std::pair<std::function<void()>, std::string>> cases = {
      {[this] { ASSERT_EQ(::mkfifo(PrefsFile().c_str(), 0600), 0); }, "a pipe"},
      {[this] {
         dir.Write("preferences.json", "{");
         // Stretches the file to one byte over the limit, the smallest size that must be refused,
         // without writing the content out.
         std::filesystem::resize_file(PrefsFile(), FilePreferenceStore::kMaxFileSize + 1);
       },
       "over the limit of"},
  };
  for (const auto& [make, problem] : cases) {
    SCOPED_TRACE(problem);
    make();
    const testing::LogCapture log;
    FilePreferenceStore prefs(PrefsFile());
    ASSERT_TRUE(prefs.KeptAsideCopy().has_value());
    EXPECT_TRUE(log.Contains(spdlog::level::warn, problem)) << log.Dump();
    prefs.SetInt("Accept", 1);
    EXPECT_EQ(FilePreferenceStore(PrefsFile()).GetInt("Accept"), 1);
    // Empties the path, so the next case starts without the file that this one saved.
    std::filesystem::remove(PrefsFile());
  }
}

TEST_F(FilePreferenceStoreTest, AFailedWriteIsReportedAndTheValueStaysInMemory) {
  const testing::LogCapture log;
  // The parent folder does not exist, so the write has nowhere to go. The store still takes the
  // value and answers from memory, and the failure shows through LastWrite and the log, not
  // through SetInt.
  FilePreferenceStore prefs(dir.Path() / "missing-folder" / "preferences.json");
  prefs.SetInt("Accept", 1);
  EXPECT_FALSE(prefs.LastWrite().ok());
  EXPECT_EQ(prefs.GetInt("Accept"), 1);
  EXPECT_TRUE(log.Contains(spdlog::level::err, "preferences not saved")) << log.Dump();
}

}  // namespace
}  // namespace anvil
