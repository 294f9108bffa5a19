/*
 * Runs CommandLine::Parse on made-up argument lists and looks at which of two outcomes comes back:
 * LaunchOptions to start with, or an Exit with a text and a code. Help and version exit with 0,
 * bad arguments with 2. Tests that need real files make them in a TempDirectory, since Parse looks
 * at the disk for scripts, content folders and screenshot targets.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <vector>

#include "app/CommandLine.h"
#include "app/ScriptParser.h"
#include "support/TempDirectory.h"

namespace anvil {
namespace {

CommandLine::Outcome ParseArgs(const std::vector<std::string>& args) {
  // The first entry stands for the program name, as in main. The pointers borrow the characters of
  // args, which outlive the call. There is no closing null pointer as in main's argv, so argc
  // alone marks the end.
  std::vector<const char*> argv{"anvilheart"};
  for (const auto& arg : args) argv.push_back(arg.c_str());
  return CommandLine::Parse(static_cast<int>(argv.size()), argv.data());
}

TEST(CommandLine, ReadsEveryOption) {
  const testing::TempDirectory dir;
  // The script has to exist, because a path that cannot be read is refused; the screenshot is an
  // output and needs no file yet.
  const auto script = dir.Write("play.txt", "frames 1\n");
  const auto outcome = ParseArgs({"--data-dir", dir.Path().string(), "--lang", "ko", "--headless",
                                  "--frames", "30", "--screenshot", "shot.png", "--script",
                                  script.string(), "--window", "800x600", "--seed", "42"});
  // The std::get in the message runs only when the check fails. On success it would throw, as the
  // outcome then holds LaunchOptions.
  ASSERT_TRUE(std::holds_alternative<LaunchOptions>(outcome))
      << std::get<CommandLine::Exit>(outcome).text;
  const auto& options = std::get<LaunchOptions>(outcome);
  EXPECT_EQ(options.dataDir, dir.Path());
  EXPECT_EQ(options.language, "ko");
  EXPECT_TRUE(options.headless);
  EXPECT_EQ(options.frames, 30);
  EXPECT_EQ(options.screenshot, std::filesystem::path("shot.png"));
  EXPECT_EQ(options.script, script);
  EXPECT_EQ(options.windowWidth, 800);
  EXPECT_EQ(options.windowHeight, 600);
  EXPECT_EQ(options.seed, 42u);
  EXPECT_FALSE(options.checkContent);
}

TEST(CommandLine, DefaultsAndTheOptionalContentFolder) {
  const auto plain = ParseArgs({});
  ASSERT_TRUE(std::holds_alternative<LaunchOptions>(plain));
  EXPECT_FALSE(std::get<LaunchOptions>(plain).headless);
  EXPECT_EQ(std::get<LaunchOptions>(plain).windowWidth, 1280);
  EXPECT_FALSE(std::get<LaunchOptions>(plain).frames);

  // Given last, with no value after it, the option falls back to the default content folder; with
  // a value, as below, it takes that one. Parsing accepts /tmp/mod although the test does not
  // create it.
  const auto shipped = ParseArgs({"--check-content"});
  ASSERT_TRUE(std::holds_alternative<LaunchOptions>(shipped));
  EXPECT_EQ(std::get<LaunchOptions>(shipped).checkContent,
            std::filesystem::path(ANVILHEART_DEFAULT_CONTENT_DIR));
  const auto other = ParseArgs({"--check-content", "/tmp/mod"});
  ASSERT_TRUE(std::holds_alternative<LaunchOptions>(other));
  EXPECT_EQ(std::get<LaunchOptions>(other).checkContent, std::filesystem::path("/tmp/mod"));
}

TEST(CommandLine, HelpListsTheOptionsAndTheScriptLanguage) {
  const auto outcome = ParseArgs({"--help"});
  ASSERT_TRUE(std::holds_alternative<CommandLine::Exit>(outcome));
  const auto& exit = std::get<CommandLine::Exit>(outcome);
  EXPECT_EQ(exit.code, 0);
  // The list mixes options, script commands and keyboard keys, so a change to the wording of the
  // help text for one of these has to be made here too.
  for (const char* word :
       {"--data-dir", "--lang", "--headless", "--frames", "--screenshot", "--script", "--window",
        "--check-content", "--seed", "click-object", "drag-object", "wait SECONDS",
        "screenshot FILE.png", "--version", "Left / Right", "Home", "Escape", "F11, Alt+Enter"}) {
    EXPECT_NE(exit.text.find(word), std::string::npos) << word;
  }
}

TEST(CommandLine, VersionPrintsTheVersionAndExitsZero) {
  // Even with a content folder that does not exist: the version needs none.
  const auto outcome = ParseArgs({"--content", "/no/such/folder", "--version"});
  ASSERT_TRUE(std::holds_alternative<CommandLine::Exit>(outcome));
  const auto& exit = std::get<CommandLine::Exit>(outcome);
  EXPECT_EQ(exit.code, 0);
  EXPECT_EQ(exit.text, std::string("anvilheart ") + ANVILHEART_VERSION + "\n");
}

struct BadArguments {
  // Becomes part of the test's name, so it has to be unique in the list and made of letters,
  // digits or underscores.
  const char* label;
  std::vector<std::string> args;
  // A piece of the message, not the whole, so the rest of the wording can change freely.
  const char* fragment;
};

class CommandLineErrors : public ::testing::TestWithParam<BadArguments> {};

TEST_P(CommandLineErrors, AreAClearMessageAndExitTwo) {
  const auto outcome = ParseArgs(GetParam().args);
  ASSERT_TRUE(std::holds_alternative<CommandLine::Exit>(outcome));
  const auto& exit = std::get<CommandLine::Exit>(outcome);
  EXPECT_EQ(exit.code, 2);
  EXPECT_NE(exit.text.find(GetParam().fragment), std::string::npos) << exit.text;
}

// The cases sit on the edges of each rule. 4294967296 is 2^32, one more than a 32-bit unsigned
// number holds. "-800x600" has the right form and is refused for its range, while "1280" lacks the
// x and is refused for its form. Empty values have messages of their own.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineErrors,
    ::testing::Values(
        BadArguments{
            "UnknownLanguage", {"--lang", "it"}, "--lang takes one of ko en fr de es ru ja"},
        BadArguments{"LanguageCase", {"--lang", "EN"}, "not 'EN'"},
        BadArguments{"ZeroFrames", {"--frames", "0"}, "at least 1"},
        BadArguments{"NegativeFrames", {"--frames", "-5"}, "at least 1"},
        BadArguments{"WordFrames", {"--frames", "many"}, "--frames"},
        BadArguments{"NotPng", {"--screenshot", "shot.bmp"}, "writes a .png file"},
        BadArguments{"MissingScript", {"--script", "/nonexistent/s.txt"}, "cannot read the script"},
        BadArguments{"WindowNoX", {"--window", "1280"}, "WIDTHxHEIGHT"},
        BadArguments{"WindowTiny", {"--window", "10x10"}, "from 160 to 8192"},
        BadArguments{"WindowHuge", {"--window", "100000x720"}, "from 160 to 8192"},
        BadArguments{"WindowNegative", {"--window", "-800x600"}, "from 160 to 8192"},
        BadArguments{"SeedWord", {"--seed", "abc"}, "--seed takes a whole number"},
        BadArguments{"SeedNegative", {"--seed", "-1"}, "--seed takes a whole number"},
        BadArguments{"SeedTooLarge", {"--seed", "4294967296"}, "--seed takes a whole number"},
        BadArguments{"MissingContent", {"--content", "/nonexistent/content"}, "does not exist"},
        BadArguments{"UnknownOption", {"--fullscreen"}, "fullscreen"},
        BadArguments{"EmptySeed", {"--seed", ""}, "--seed takes a whole number, not an empty"},
        BadArguments{"EmptyLanguage", {"--lang", ""}, "--lang takes a language code, not an"},
        BadArguments{"EmptyDataDir", {"--data-dir", ""}, "--data-dir takes a folder, not an"}),
    [](const auto& testCase) { return std::string(testCase.param.label); });

TEST(CommandLine, AScriptIsOnlyARegularFileOfASaneSize) {
  const testing::TempDirectory dir;
  const auto pipe = dir.Path() / "play.fifo";
  // Opening a pipe for reading blocks until something writes to it, and nothing does here. The
  // kind of file therefore has to be checked before it is opened, or this test would hang.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  // One byte more than the limit.
  const auto large = dir.Write("large.txt", std::string(ScriptParser::kMaxFileSize + 1, '#'));
  for (const auto& [script, problem] : {std::pair{pipe, "not a regular file"},
                                        {dir.Path(), "not a regular file"},
                                        {large, "larger than"}}) {
    SCOPED_TRACE(script);
    const auto outcome = ParseArgs({"--script", script.string()});
    ASSERT_TRUE(std::holds_alternative<CommandLine::Exit>(outcome));
    EXPECT_NE(std::get<CommandLine::Exit>(outcome).text.find(problem), std::string::npos)
        << std::get<CommandLine::Exit>(outcome).text;
  }
}

TEST(CommandLine, AScreenshotNamedLikeAFolderIsRefused) {
  const testing::TempDirectory dir;
  // The name ends in .png so that it passes the check on the ending and is refused for being a
  // folder.
  const auto folder = dir.Path() / "shots.png";
  std::filesystem::create_directory(folder);
  const auto outcome = ParseArgs({"--screenshot", folder.string()});
  ASSERT_TRUE(std::holds_alternative<CommandLine::Exit>(outcome));
  const auto& exit = std::get<CommandLine::Exit>(outcome);
  EXPECT_EQ(exit.code, 2);
  EXPECT_NE(exit.text.find("is a folder"), std::string::npos) << exit.text;
}

}  // namespace
}  // namespace anvil
