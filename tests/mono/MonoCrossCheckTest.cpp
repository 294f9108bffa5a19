/*
 * Checks the project's binary record format against a real Mono runtime, run as a separate peer
 * process. Both sides build the same named records, so only a case name or a file has to pass
 * between them. Each case is exchanged in both directions and compared by value, then compared
 * byte for byte, and last in its base64 text form. The first test compares the two lists of names,
 * since the other tests mean little if the sides disagree on the cases.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/save/NrbfRecordParser.h"
#include "core/save/PlayerDataJson.h"
#include "core/save/PlayerDataResolver.h"
#include "core/save/PlayerDataSerializer.h"
#include "tools/ProcessRunner.h"
#include "unit/core/save/RecordCases.h"

namespace anvil {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> CaseNames() {
  std::vector<std::string> names;
  for (const auto& [name, data] : test::RecordCases()) {
    names.push_back(name);
  }
  return names;
}

std::vector<std::uint8_t> ReadBytes(const fs::path& path) {
  const std::string text = test::ProcessRunner::Slurp(path.string());
  return std::vector<std::uint8_t>(text.begin(), text.end());
}

// Runs the Mono peer in a scratch directory of the build tree.
class MonoPeer {
 public:
  // Directories left by an earlier run are accepted and not emptied, so old output files may still
  // lie there.
  explicit MonoPeer(const std::string& scratchName)
      : dir_(fs::path(ANVILHEART_MONO_TEST_DIR) / "work" / scratchName) {
    fs::create_directories(dir_);
  }

  // The arguments are taken by value because the peer program is put in front of them: Mono
  // expects the program to run before that program's own arguments.
  test::ProcessResult Run(std::vector<std::string> args) const {
    args.insert(args.begin(), ANVILHEART_MONO_PEER);
    return test::ProcessRunner(dir_.string()).Run(ANVILHEART_MONO, args);
  }

  fs::path File(const std::string& name) const { return dir_ / name; }

 private:
  fs::path dir_;
};

TEST(MonoCrossCheckTest, PeerMakesTheSameCases) {
  const auto result = MonoPeer("cases").Run({"cases"});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  std::string expected;
  for (const std::string& name : CaseNames()) {
    // The separator goes before every name but the first, so names a and b give "a\nb" with no
    // newline at the end. Order counts too.
    expected += (expected.empty() ? "" : "\n") + name;
  }
  EXPECT_EQ(result.out, expected);
}

class MonoRecordCaseTest : public testing::TestWithParam<std::string> {
 protected:
  PlayerData Case() const { return test::RecordCase(GetParam()); }
  MonoPeer Peer() const { return MonoPeer(GetParam()); }
};

TEST_P(MonoRecordCaseTest, MonoReadsOurBytesIntoEqualValues) {
  const MonoPeer peer = Peer();
  const auto bytes = PlayerDataSerializer::Serialize(Case());
  // The stream is a temporary, closed at the end of this statement, so the file is complete before
  // the peer opens it.
  std::ofstream(peer.File("ours.bin"), std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  const auto result = peer.Run({"read", peer.File("ours.bin").string()});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const auto read = PlayerDataJson::Parse(result.out);
  ASSERT_TRUE(read.ok()) << read.error() << "\n" << result.out.substr(0, 400);
  EXPECT_EQ(read.value(), Case());
}

TEST_P(MonoRecordCaseTest, WeReadMonosBytesIntoEqualValues) {
  const MonoPeer peer = Peer();
  const auto result = peer.Run({"write", GetParam(), peer.File("mono.bin").string()});
  // Checked before the file is read, as a failed peer could leave an earlier run's bytes in place.
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const auto bytes = ReadBytes(peer.File("mono.bin"));
  const auto read = PlayerDataSerializer::Deserialize(bytes);
  ASSERT_TRUE(read.ok()) << read.error() << " at byte " << read.status().offset();
  EXPECT_EQ(read.value(), Case());
  // The general parser, which takes any layout, must read the runtime's bytes too.
  NrbfRecordParser parser(bytes);
  ASSERT_TRUE(parser.Parse()) << parser.Error().message() << " at byte " << parser.Error().offset();
  const auto general = PlayerDataResolver(parser.Table(), bytes).Resolve(parser.RootId());
  ASSERT_TRUE(general.ok()) << general.error();
  EXPECT_EQ(general.value(), Case());
}

// Stricter than reading back equal values: a different layout could still give the same record,
// but fails here.
TEST_P(MonoRecordCaseTest, WeWriteTheBytesMonoWrites) {
  const MonoPeer peer = Peer();
  const auto result = peer.Run({"write", GetParam(), peer.File("mono-layout.bin").string()});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(PlayerDataSerializer::Serialize(Case()), ReadBytes(peer.File("mono-layout.bin")));
}

TEST_P(MonoRecordCaseTest, LocalFormIsTheRuntimesBase64OfOurBytes) {
  const MonoPeer peer = Peer();
  const auto bytes = PlayerDataSerializer::Serialize(Case());
  std::ofstream(peer.File("local.bin"), std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  const auto result = peer.Run({"base64", peer.File("local.bin").string()});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(PlayerDataSerializer::ToLocalForm(Case()), result.out);
}

INSTANTIATE_TEST_SUITE_P(RecordCases, MonoRecordCaseTest, testing::ValuesIn(CaseNames()),
                         [](const testing::TestParamInfo<std::string>& testCase) {
                           std::string name = testCase.param;
                           // GoogleTest allows only letters, digits and underscores here, so "a-b"
                           // is listed as "a_b". Two cases differing only in that character would
                           // clash. The parameter itself keeps its hyphens for the peer.
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

}  // namespace
}  // namespace anvil
