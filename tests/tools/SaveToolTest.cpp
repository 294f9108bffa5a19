/*
 * Drives the save tool as a separate process and checks its exit codes, its output and the files
 * it leaves. Each test writes its inputs into a folder of its own, runs the dump, build or check
 * command through Tool, then compares the results with what PlayerDataSerializer and
 * PlayerDataJson give in-process. Failure cases look for a fragment of the expected reason on
 * stderr, and several tests compare the folder's full listing to catch stray files.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <limits>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "ProcessRunner.h"
#include "core/save/PlayerDataJson.h"
#include "core/save/PlayerDataSerializer.h"

namespace anvil {
namespace {

namespace fs = std::filesystem;

// The record the tests share. 45.25 is exact in binary, so its JSON text has no rounding tail, and
// GoalTime holds bytes beyond ASCII, so the text encoding is exercised as well. The level of 12
// and the two items reappear in the messages that the check test expects.
PlayerData SampleRecord() {
  PlayerData data;
  data.level = 12;
  data.exp = 45.25F;
  data.money = 123456;
  data.item.emplace_back(301, 14, 0, 0, 104);
  data.item.emplace_back(17, 1, 3, 2);
  data.isTraveling = true;
  data.OriginSetTime = 1800;
  data.GoalTime = "2026-12-23 \xEC\x98\xA4\xED\x9B\x84 6:30:00";
  data.skillSet[2] = 3;
  data.quest[5] = true;
  return data;
}

// Each test works in a directory of its own under the build tree.
class SaveToolTest : public testing::Test {
 protected:
  void SetUp() override {
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    dir_ = fs::path(ANVILHEART_TOOL_TEST_DIR) / "work" / info->name();
    // A previous run may have left files here, and they would upset the tests that compare the
    // whole listing.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }

  std::string PathOf(const std::string& name) const { return (dir_ / name).string(); }

  void WriteFile(const std::string& name, const std::string& content) const {
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the tool can open the file.
    std::ofstream(PathOf(name), std::ios::binary) << content;
  }
  void WriteFile(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
    WriteFile(name, std::string(bytes.begin(), bytes.end()));
  }
  std::string ReadFile(const std::string& name) const {
    // Slurp returns an empty string for a file it can't open, so a missing file looks the same as
    // an empty one here.
    return test::ProcessRunner::Slurp(PathOf(name));
  }
  // Hidden names are listed too, so a temporary file left by the tool shows up. ProcessRunner puts
  // its own capture files in this folder but removes them before Run returns.
  std::set<std::string> Files() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_)) {
      names.insert(entry.path().filename().string());
    }
    return names;
  }

  test::ProcessResult Tool(const std::vector<std::string>& args) const {
    return test::ProcessRunner(dir_.string()).Run(ANVILHEART_SAVE_TOOL, args);
  }

  fs::path dir_;
};

TEST_F(SaveToolTest, DumpPrintsTheRecordAsOrderedJsonFromEitherForm) {
  const PlayerData data = SampleRecord();
  WriteFile("cloud.bin", PlayerDataSerializer::Serialize(data));
  // The added newline checks that the text form is still read when it ends in a line break.
  WriteFile("local.txt", PlayerDataSerializer::ToLocalForm(data) + "\n");
  for (const std::string file : {"cloud.bin", "local.txt"}) {
    SCOPED_TRACE(file);
    const auto result = Tool({"dump", PathOf(file)});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // ordered_json compares keys in order, so this checks the declaration order too.
    EXPECT_EQ(nlohmann::ordered_json::parse(result.out), PlayerDataJson::ToJson(data));
    // rfind with position 0 can match only at the start, so this is a prefix test. It fixes the
    // indentation and number format, which the parsed comparison above doesn't see.
    EXPECT_EQ(result.out.rfind("{\n  \"level\": 12,\n  \"exp\": 45.25,", 0), 0U) << result.out;
  }
}

TEST_F(SaveToolTest, DumpBuildDumpGivesTheSameRecordAndTheExactStoredBytes) {
  const PlayerData data = SampleRecord();
  WriteFile("start.bin", PlayerDataSerializer::Serialize(data));
  const auto first = Tool({"dump", PathOf("start.bin")});
  ASSERT_EQ(first.exitCode, 0) << first.err;
  WriteFile("record.json", first.out);

  const auto build = Tool({"build", PathOf("record.json"), PathOf("rebuilt.bin")});
  ASSERT_EQ(build.exitCode, 0) << build.err;
  EXPECT_EQ(ReadFile("rebuilt.bin"), ReadFile("start.bin"));

  const auto build64 = Tool({"build", "--base64", PathOf("record.json"), PathOf("local.txt")});
  ASSERT_EQ(build64.exitCode, 0) << build64.err;
  // Unlike the hand-written input of the dump test, the tool's own text file must have no line
  // break at the end.
  EXPECT_EQ(ReadFile("local.txt"), PlayerDataSerializer::ToLocalForm(data));

  for (const std::string file : {"rebuilt.bin", "local.txt"}) {
    const auto again = Tool({"dump", PathOf(file)});
    ASSERT_EQ(again.exitCode, 0) << again.err;
    EXPECT_EQ(again.out, first.out);
  }
  EXPECT_EQ(Files(),
            (std::set<std::string>{"start.bin", "record.json", "rebuilt.bin", "local.txt"}));
}

TEST_F(SaveToolTest, CheckSaysValidOrExitsOneWithTheReason) {
  auto bytes = PlayerDataSerializer::Serialize(SampleRecord());
  WriteFile("good.bin", bytes);
  WriteFile("good.txt", PlayerDataSerializer::ToLocalForm(SampleRecord()) + "\r\n");
  // Dropping the last 10 bytes ends the stream inside an ItemList, which is the place the expected
  // reason names.
  bytes.resize(bytes.size() - 10);
  WriteFile("cut.bin", bytes);
  WriteFile("noise.txt", "not a record at all\n");
  WriteFile("empty.bin", "");

  const auto good = Tool({"check", PathOf("good.bin")});
  EXPECT_EQ(good.exitCode, 0) << good.err;
  EXPECT_NE(good.out.find("valid player record (MS-NRBF bytes, level 12, 2 entries)"),
            std::string::npos);
  const auto goodText = Tool({"check", PathOf("good.txt")});
  EXPECT_EQ(goodText.exitCode, 0) << goodText.err;
  EXPECT_NE(goodText.out.find("Base64 local form"), std::string::npos);

  // Pairs of an input and a fragment of its reason. missing.bin is deliberately not written, and
  // the pipe is made just below.
  const std::vector<std::pair<std::string, std::string>> bad = {
      {"cut.bin", "the stream ends in the middle of the members of an ItemList (at byte"},
      {"noise.txt", "neither MS-NRBF bytes"},
      {"empty.bin", "the input is empty"},
      {"missing.bin", "cannot open"},
      {"pipe", "a pipe, not a regular file"},
  };
  // Nothing ever writes to this pipe, so a plain blocking open for reading would hang the test;
  // the tool has to refuse it without waiting.
  ASSERT_EQ(::mkfifo(PathOf("pipe").c_str(), 0600), 0);
  for (const auto& [file, reason] : bad) {
    SCOPED_TRACE(file);
    const auto result = Tool({"check", PathOf(file)});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.err.find(reason), std::string::npos) << result.err;
    EXPECT_TRUE(result.out.empty());
  }
}

TEST_F(SaveToolTest, BuildRefusesBadJsonAndLeavesNoOutputBehind) {
  nlohmann::ordered_json json = PlayerDataJson::ToJson(SampleRecord());
  // Turns an integer into a text in the second item, so the reason has to carry the index 1 and
  // the field name.
  json["item"][1]["itemGrade"] = "S";
  WriteFile("wrong-type.json", json.dump());
  json = PlayerDataJson::ToJson(SampleRecord());
  json["gold"] = 1;
  WriteFile("unknown.json", json.dump());
  WriteFile("broken.json", "{\"level\": ");
  // 1e999 is far above the largest double, about 1.8e308, so it is well-formed JSON that still
  // can't be read as a number.
  WriteFile("overflow.json", "{\"level\": 1e999}");
  // The first eight brackets, at bytes 0 to 7, are within the limit; the ninth, at byte 8, is
  // refused. The remaining depth would strain a parser that recurses once per level.
  WriteFile("deep.json", std::string(100000, '[') + std::string(100000, ']'));
  WriteFile("good.json", PlayerDataJson::ToJson(SampleRecord()).dump());
  WriteFile("kept.bin", "old content");

  struct Case {
    std::string json;
    std::string out;
    std::string reason;
  };
  // Each case breaks one thing, either the input or the output place. An empty out makes PathOf
  // return the test folder itself, hence the folder message, and kept.bin already exists, so a
  // failed build must leave its content alone.
  const std::vector<Case> cases = {
      {"wrong-type.json", "new.bin", "field 'item[1].itemGrade' must be an integer"},
      {"unknown.json", "kept.bin", "unknown field 'gold'"},
      {"broken.json", "new.bin", "the text is not JSON"},
      {"overflow.json", "new.bin", "number overflow parsing '1e999'"},
      {"deep.json", "new.bin", "the text nests deeper than 8 levels at byte 8"},
      {"missing.json", "new.bin", "cannot open"},
      {"good.json", "no-such-dir/new.bin", "cannot create a temporary file"},
      {"good.json", "", "it is a folder, not a file"},
  };
  // Taken after the fixtures are written and before the first run, so anything a failed build adds
  // or removes shows as a difference.
  const std::set<std::string> before = Files();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json + " -> " + c.out);
    const auto result = Tool({"build", PathOf(c.json), PathOf(c.out)});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.err.find(c.reason), std::string::npos) << result.err;
    EXPECT_EQ(Files(), before);
    EXPECT_EQ(ReadFile("kept.bin"), "old content");
  }
}

TEST_F(SaveToolTest, BuildOverAnExistingFileReplacesItWhole) {
  WriteFile("record.json", PlayerDataJson::ToJson(SampleRecord()).dump());
  // If the record is shorter than these 5000 bytes, writing over the start without cutting the
  // file would leave x's behind it.
  WriteFile("save.bin", std::string(5000, 'x'));
  const auto result = Tool({"build", PathOf("record.json"), PathOf("save.bin")});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const std::string bytes = ReadFile("save.bin");
  const auto read = PlayerDataSerializer::Deserialize(
      std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
  ASSERT_TRUE(read.ok()) << read.error();
  EXPECT_EQ(read.value(), SampleRecord());
  // No temporary file may remain beside the result.
  EXPECT_EQ(Files(), (std::set<std::string>{"record.json", "save.bin"}));
}

// The output named through a link is the link's target, written whole; a pipe or a device in
// the output's place is refused and stays what it was.
TEST_F(SaveToolTest, BuildWritesThroughLinksAndRefusesPipesAndDevices) {
  WriteFile("record.json", PlayerDataJson::ToJson(SampleRecord()).dump());
  fs::create_directories(dir_ / "real");
  WriteFile("real/save.bin", "old");
  // A relative link target is resolved from the link's own folder, not from the working directory
  // of the tool.
  fs::create_symlink("real/save.bin", dir_ / "link.bin");
  const auto linked = Tool({"build", PathOf("record.json"), PathOf("link.bin")});
  ASSERT_EQ(linked.exitCode, 0) << linked.err;
  // Renaming a new file onto link.bin would replace the link and leave the target with its old
  // content. This check and the read of real/save.bin rule that out.
  EXPECT_TRUE(fs::is_symlink(dir_ / "link.bin"));
  const std::string bytes = ReadFile("real/save.bin");
  const auto read = PlayerDataSerializer::Deserialize(
      std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
  ASSERT_TRUE(read.ok()) << read.error();
  EXPECT_EQ(read.value(), SampleRecord());

  ASSERT_EQ(::mkfifo(PathOf("pipe").c_str(), 0600), 0);
  const bool madeDevice = ::mknod(PathOf("null").c_str(), S_IFCHR | 0600, ::makedev(1, 3)) == 0;
  for (const std::string out : {"pipe", "null"}) {
    if (out == "null" && !madeDevice) continue;  // making devices needs the right to
    const auto refused = Tool({"build", PathOf("record.json"), PathOf(out)});
    EXPECT_EQ(refused.exitCode, 1) << out;
    EXPECT_NE(refused.err.find("not a file"), std::string::npos) << refused.err;
    // Exit code and message alone wouldn't show that the pipe or device had been swapped for an
    // ordinary file.
    EXPECT_FALSE(fs::is_regular_file(dir_ / out)) << out << " was replaced";
  }
}

TEST_F(SaveToolTest, UsageErrorsExitOneAndHelpExitsZero) {
  // In turn: no command, an unknown command, dump without its file, build with one path instead of
  // two, and an unknown option.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{}, {"frob"}, {"dump"}, {"build", "only-one"}, {"--frob"}}) {
    const auto result = Tool(args);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_FALSE(result.err.empty());
  }
  const auto help = Tool({"--help"});
  EXPECT_EQ(help.exitCode, 0) << help.err;
  EXPECT_NE(help.out.find("dump"), std::string::npos) << help.out;
}

// A float that is not finite has no JSON number; dump writes it as a text that build reads back.
TEST_F(SaveToolTest, ANonFiniteExpSurvivesDumpAndBuild) {
  for (const float exp :
       {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
        -std::numeric_limits<float>::infinity()}) {
    SCOPED_TRACE(exp);
    PlayerData data = SampleRecord();
    data.exp = exp;
    WriteFile("start.bin", PlayerDataSerializer::Serialize(data));
    const auto dump = Tool({"dump", PathOf("start.bin")});
    ASSERT_EQ(dump.exitCode, 0) << dump.err;
    WriteFile("record.json", dump.out);
    const auto build = Tool({"build", PathOf("record.json"), PathOf("rebuilt.bin")});
    ASSERT_EQ(build.exitCode, 0) << build.err;
    // Stored bytes are compared because NaN is unequal to itself, so comparing the exp values
    // would fail even after a perfect round trip.
    EXPECT_EQ(ReadFile("rebuilt.bin"), ReadFile("start.bin"));
  }
}

}  // namespace
}  // namespace anvil
