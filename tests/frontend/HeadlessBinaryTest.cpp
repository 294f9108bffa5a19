/*
 * Starts the built game as a separate process and judges it by its exit code, its printed text and
 * the files it leaves. Run wraps a test's arguments in a shell command, while scripts, screenshots
 * and the data folder lie in the test's own temporary folder. Several starts within a test
 * therefore share what was stored, and a test can prepare that state through FilePreferenceStore
 * before a start. The tests expect 0 for a run that succeeds, 1 for one that fails on its way or a
 * content check that finds problems, and 2 for input refused beforehand.
 */
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>

#include "app/SdlDeleter.h"
#include "core/IntroManager.h"
#include "options/OptionManager.h"
#include "platform/prefs/FilePreferenceStore.h"
#include "platform/storage/DataDirectory.h"
#include "support/TempDirectory.h"

namespace anvil {
namespace {

// Runs the built `anvilheart` headless with a fresh data and cache folder.
class HeadlessBinaryTest : public ::testing::Test {
 protected:
  struct Outcome {
    // Stays -1 when the command could not be started or did not exit normally, which no expected
    // code equals.
    int exitCode = -1;
    std::string output;  // standard output and error together
  };

  // Passes the arguments to the shell as they are, so callers put quotes around their paths. The
  // extra environment comes after the defaults, so it can replace a variable of the same name.
  // Standard error is joined to standard output because popen reads only the latter.
  Outcome Run(const std::string& arguments, const std::string& environment = "") const {
    const std::string command =
        "env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy XDG_CACHE_HOME='" +
        (dir.Path() / "cache").string() + "' " + environment + " '" ANVILHEART_APP_BINARY "' " +
        arguments + " 2>&1";
    Outcome outcome;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return outcome;
    std::array<char, 4096> buffer{};
    // Reads up to the end before pclose, so the child is not held up by a full pipe. A line longer
    // than the buffer arrives in pieces that are joined again here.
    while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe))
      outcome.output += buffer.data();
    const int status = pclose(pipe);
    // The status from pclose is a wait status and not the code itself: an exit with 2 has to be
    // unpacked by WEXITSTATUS to give 2.
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
  }

  // Names the same folder at every call, which lets a second start find what the first one stored.
  std::string DataDir() const { return "--data-dir '" + (dir.Path() / "data").string() + "'"; }

  // The data folder of a player who accepted the consent screen on an earlier start, so the
  // game opens on the shop.
  void AcceptedBefore() const {
    auto data = DataDirectory::Open(dir.Path() / "data");
    ASSERT_TRUE(data.ok()) << data.error();
    // The store and the folder it works on are both gone when this method returns, before the game
    // opens the same folder.
    FilePreferenceStore preferences(data.value());
    preferences.SetInt(IntroManager::kAcceptKey, 1);
    preferences.SetBool(IntroManager::kGrantPushKey, true);
  }

  // Gives null for a file that is absent or cannot be decoded, so callers check the result before
  // they read pixels.
  static SurfacePtr Load(const std::filesystem::path& file) {
    return SurfacePtr(IMG_Load(file.string().c_str()));
  }

  // Gives the colour as 0xRRGGBB whatever the picture's own format, so red 0x12, green 0x34 and
  // blue 0x56 become 0x123456. Alpha is dropped. The coordinates are not checked and must lie
  // inside the picture.
  static unsigned Pixel(SDL_Surface* s, int x, int y) {
    Uint8 r = 0, g = 0, b = 0;
    const auto* p =
        static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel;
    Uint32 value = 0;
    // Pixels can be narrower than four bytes, so only the bytes of this one are copied; a plain
    // 32-bit read could also be misaligned.
    std::memcpy(&value, p, s->format->BytesPerPixel);
    SDL_GetRGB(value, s->format, &r, &g, &b);
    return (unsigned{r} << 16) | (unsigned{g} << 8) | b;
  }

  testing::TempDirectory dir;
};

TEST_F(HeadlessBinaryTest, DrawsTheShopIntoAScreenshotOfTheLogicalSize) {
  AcceptedBefore();
  const auto shot = dir.Path() / "shop.png";
  const Outcome run =
      Run("--headless --frames 3 --seed 7 --screenshot '" + shot.string() + "' " + DataDir());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const SurfacePtr picture = Load(shot);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->w, 1280);
  EXPECT_EQ(picture->h, 720);
  // Not a blank frame: the painted street has many colours.
  std::set<unsigned> colours;
  // Samples 20 rows of 32 points, 640 in all, which is enough to tell a painted scene from a plain
  // one without reading each pixel.
  for (int y = 0; y < 720; y += 37) {
    for (int x = 0; x < 1280; x += 41) colours.insert(Pixel(picture.get(), x, y));
  }
  EXPECT_GT(colours.size(), 50u);
}

TEST_F(HeadlessBinaryTest, AScriptMovesTheCameraLikeAPlayersClicks) {
  AcceptedBefore();
  const auto home = dir.Path() / "home.png";
  const auto right = dir.Path() / "right.png";
  // The rating prompt of the start is put off first, then the new player skips the tutorial.
  const auto script =
      dir.Write("walk.txt",
                "frames 10\nclick-object Button_1\nwait 1.6\nclick-object Button_SkipTutorial\n"
                "frames 2\nscreenshot " +
                    home.string() + "\nclick-object Button_Right\nwait 2\nscreenshot " +
                    right.string() + "\n");
  const Outcome run = Run("--headless --seed 7 --script '" + script.string() + "' " + DataDir());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const SurfacePtr before = Load(home);
  const SurfacePtr after = Load(right);
  ASSERT_NE(before, nullptr);
  ASSERT_NE(after, nullptr);
  int changed = 0;
  // Compares 640 points, 20 rows of 32, between y 100 and 575, leaving out the top and bottom of
  // the view. More than 200 must differ, nearly a third, so a small moving figure alone is not
  // enough.
  for (int y = 100; y < 600; y += 25) {
    for (int x = 0; x < 1280; x += 40)
      changed += Pixel(before.get(), x, y) != Pixel(after.get(), x, y);
  }
  EXPECT_GT(changed, 200) << "the view should have moved to the next station";
}

TEST_F(HeadlessBinaryTest, AFirstStartShowsTheConsentScreenAndItsAcceptIsKeptForTheNextStart) {
  const auto first = dir.Path() / "first.png";
  const auto accept = dir.Write("accept.txt", "frames 5\nscreenshot " + first.string() +
                                                  "\nclick-object IntroAccept\nframes 5\n");
  const Outcome run = Run("--headless --script '" + accept.string() + "' " + DataDir());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  ASSERT_NE(Load(first), nullptr);
  {
    // The inner scope closes the folder again before the next start uses it.
    auto data = DataDirectory::Open(dir.Path() / "data");
    ASSERT_TRUE(data.ok()) << data.error();
    EXPECT_TRUE(IntroManager::Accepted(FilePreferenceStore(data.value())));
  }
  // The next start opens on the shop: the intro's button is gone, the shop's are there.
  const auto again = dir.Write("again.txt", "frames 5\nclick-object IntroAccept\n");
  const Outcome second = Run("--headless --script '" + again.string() + "' " + DataDir());
  // Here the failure is the proof: the click finds no intro button because the acceptance was
  // kept.
  EXPECT_EQ(second.exitCode, 1);
  EXPECT_NE(second.output.find("no live object named 'IntroAccept'"), std::string::npos)
      << second.output;
  const auto shop = dir.Write("shop.txt", "frames 5\nclick-object Button_Right\n");
  EXPECT_EQ(Run("--headless --script '" + shop.string() + "' " + DataDir()).exitCode, 0);
}

TEST_F(HeadlessBinaryTest, ABadScriptLineStopsBeforeTheRunNamingTheLine) {
  const auto script = dir.Write("bad.txt", "frames 2\nclick 10\n");
  const Outcome run = Run("--headless --script '" + script.string() + "' " + DataDir());
  // The line is refused while the script is read, hence 2; a script that fails during play gives
  // 1.
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.output.find("bad.txt:2: 'click' takes 2 arguments"), std::string::npos)
      << run.output;
}

TEST_F(HeadlessBinaryTest, AnUnknownObjectInAScriptFailsTheRun) {
  const auto script = dir.Write("lost.txt", "click-object Button_Nowhere\n");
  const Outcome run = Run("--headless --script '" + script.string() + "' " + DataDir());
  // The line is well formed, so only the running game can find that the object is missing, hence 1
  // and not 2.
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.output.find("lost.txt:1: no live object named 'Button_Nowhere'"), std::string::npos)
      << run.output;
}

TEST_F(HeadlessBinaryTest, TheStoredLanguageIsUsedUnlessTheCommandLineNamesOne) {
  {
    auto data = DataDirectory::Open(dir.Path() / "data");
    ASSERT_TRUE(data.ok()) << data.error();
    FilePreferenceStore preferences(data.value());
    preferences.SetString(OptionManager::kLanguageKey, "de");
  }
  // Given neither frames nor a script, the headless run has to end by itself, or the read loop in
  // Run would not finish.
  const Outcome stored = Run("--headless " + DataDir());
  ASSERT_EQ(stored.exitCode, 0) << stored.output;
  EXPECT_NE(stored.output.find("language de"), std::string::npos) << stored.output;
  // The folder still holds "de", so "ja" in the output shows that the command line wins over the
  // stored choice.
  const Outcome chosen = Run("--headless --lang ja " + DataDir());
  ASSERT_EQ(chosen.exitCode, 0) << chosen.output;
  EXPECT_NE(chosen.output.find("language ja"), std::string::npos) << chosen.output;
}

TEST_F(HeadlessBinaryTest, ImpossibleValuesExitTwoWithAClearMessage) {
  // Each value stands alone beside the headless switch, so the refusal can be traced to it.
  for (const char* arguments :
       {"--lang it", "--frames 0", "--window 5x5", "--screenshot a.gif", "--seed minus"}) {
    SCOPED_TRACE(arguments);
    const Outcome run = Run(std::string("--headless ") + arguments);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.output.find("anvilheart: "), std::string::npos) << run.output;
  }
}

TEST_F(HeadlessBinaryTest, AReplayThatCannotBePlayedIsRefusedAndNoDataFolderIsTouched) {
  // Every run here would find its data folder under `home`; a replay must leave it unmade.
  const auto home = dir.Path() / "home";
  // All three variables point below home, so one check of that folder covers whichever of them is
  // used.
  const std::string environment = "HOME='" + home.string() + "' XDG_DATA_HOME='" +
                                  (home / "data").string() + "' ANVILHEART_DATA_DIR='" +
                                  (home / "anvilheart").string() + "'";
  const std::string settings = "anvilheart-sim replay 1\nseed 3\nhand good\nstep 0.1\nframes 20\n";
  struct Case {
    const char* what;
    std::string text;  // the replay file; empty: a folder in its place
    int exitCode;
    const char* says;
  };
  // Cases with exit code 2 are refused when the file is read; those with 1 are well formed and
  // fail only once they are played.
  const Case cases[] = {
      {"not a replay", "hello\n", 2, "line 1: the file does not start with"},
      {"an input past the run",
       settings + "input 25 2.5 click Button_Vendor\nrecord 00000000000000ab 10\n", 2,
       "line 6: the frame 25 is past the run's"},
      {"no record line", settings, 2, "the file ends without its 'record' line"},
      {"a widget not there",
       settings + "input 2 0.2 click Button_Nowhere\nrecord 00000000000000ab 10\n", 1,
       "the replay went astray at game time 0:00:00 (frame 2): no live widget 'Button_Nowhere'"},
      {"another record at the end", settings + "record 00000000000000ab 10\n", 1,
       "not at the recorded 00000000000000ab (10 bytes)"},
      {"a folder", "", 2, "not a regular file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto file =
        c.text.empty() ? dir.Path() / "folder.replay" : dir.Write("bad.replay", c.text);
    // An empty text stands for a folder at the replay's path, so opening it must fail by its kind
    // and not because nothing is there.
    if (c.text.empty()) std::filesystem::create_directories(file);
    const Outcome run = Run("--headless --replay '" + file.string() + "'", environment);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.output;
    EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
  }
  // Checked after all cases, so it covers the replays that were played as well as those refused.
  EXPECT_FALSE(std::filesystem::exists(home)) << "a replay made a data folder";
  // A replay plays in memory: it takes no data folder, nor a seed or script of its own.
  const auto replay = dir.Write("short.replay", settings + "record 00000000000000ab 10\n");
  // The replay file itself is well formed and would end with 1 for its record, so an exit with 2
  // comes from the added option.
  for (const char* other : {"--data-dir here", "--seed 4", "--frames 3"}) {
    SCOPED_TRACE(other);
    const Outcome run = Run("--headless --replay '" + replay.string() + "' " + other, environment);
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.output.find("excludes"), std::string::npos) << run.output;
  }
}

TEST_F(HeadlessBinaryTest, ContentCheckPassesTheShippedContentAndListsProblemsOfABrokenCopy) {
  // Without a path the check takes the shipped content; the second run below is given a folder
  // instead.
  const Outcome shipped = Run("--check-content");
  EXPECT_EQ(shipped.exitCode, 0) << shipped.output;
  EXPECT_NE(shipped.output.find("content is sound"), std::string::npos) << shipped.output;
  dir.Write("broken/sounds/sounds.json", "{ not json");
  const Outcome broken = Run("--check-content '" + (dir.Path() / "broken").string() + "'");
  EXPECT_EQ(broken.exitCode, 1);
  EXPECT_NE(broken.output.find("sounds.json: not valid JSON"), std::string::npos) << broken.output;
  EXPECT_NE(broken.output.find("problem(s) found"), std::string::npos);
}

}  // namespace
}  // namespace anvil
