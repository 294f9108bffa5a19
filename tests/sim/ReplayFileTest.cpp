/*
 * Checks the text form of a replay in both directions. One well-formed text is parsed, compared
 * field by field and written out again; then each row of a table spoils one spot of that same text
 * and names the message the parser must answer with. Since the rows find their spot by searching
 * the good text, changing it means going through the table as well.
 */
#include <gtest/gtest.h>

#include <string>

#include "scenes/replay/ReplayFile.h"

namespace anvil {
namespace {

// An input's game time is its frame times the step: frame 5 at 0.1 gives 0.50. Frames may repeat,
// as the two inputs at frame 9 do, but not go back.
constexpr const char* kGood =
    "anvilheart-sim replay 1\n"
    "seed 7\n"
    "hand poor\n"
    "step 0.1\n"
    "frames 600\n"
    "input 5 0.50 click Button_Vendor\n"
    "input 9 0.90 drag SlotA SlotB\n"
    "input 9 0.90 key Escape\n"
    "input 12 1.20 scroll RecipeList -3\n"
    "record 00000000000000ff 812\n";

TEST(ReplayFileTest, AWrittenFileReadsBackTheSame) {
  Result<ReplayFile> read = ReplayFile::Parse(kGood);
  ASSERT_TRUE(read.ok()) << read.status().message();
  const ReplayFile& file = read.value();
  EXPECT_EQ(file.seed, 7u);
  EXPECT_EQ(file.hand, Hand::kPoor);
  EXPECT_EQ(file.frames, 600u);
  // The checks below index up to inputs[3], so a wrong count must end the test first.
  ASSERT_EQ(file.inputs.size(), 4u);
  EXPECT_EQ(file.inputs[1].kind, PlayerInputEvent::Kind::kDrag);
  EXPECT_EQ(file.inputs[1].onto, "SlotB");
  EXPECT_EQ(file.inputs[2].key, KeyCode::Escape);
  EXPECT_EQ(file.inputs[3].kind, PlayerInputEvent::Kind::kScroll);
  EXPECT_EQ(file.inputs[3].target, "RecipeList");
  EXPECT_EQ(file.inputs[3].notches, -3);
  EXPECT_EQ(file.recordDigest, 0xffu);
  // Writing must give back the exact bytes, including the two decimals of the times and the
  // digest's leading zeros.
  EXPECT_EQ(file.ToText(), kGood);
}

// Each malformed file is refused with the line and the problem.
TEST(ReplayFileTest, AMalformedFileIsRefusedWithItsLineAndProblem) {
  struct Case {
    std::string from;  // a line of the good file, or "" to append
    std::string to;
    // A part of the message, not all of it, so it may break off in mid-sentence.
    const char* expected;
  };
  const Case cases[] = {
      {"anvilheart-sim replay 1", "anvilheart-sim replay 2", "line 1: the file does not start"},
      {"seed 7", "seed seven", "line 2: the seed 'seven' is not a whole number"},
      {"seed 7", "seed 99999999999", "line 2: the seed '99999999999'"},
      {"hand poor", "hand shaky", "line 3: the hand 'shaky' is not perfect, good or poor"},
      {"step 0.1", "step 0.5", "line 4: the frame step must be more than 0 and at most 0.16"},
      {"step 0.1", "step 0.07", "line 4: the frame step must divide a game minute"},
      {"frames 600", "frames 0", "line 5: the frame count '0' is not a positive"},
      {"frames 600\n", "", "line 5: an input comes before the settings 'step' and 'frames'"},
      {"seed 7\n", "seed 7\nseed 8\n", "line 3: the setting 'seed' is given twice"},
      {"input 5 0.50", "input 700 70.00", "line 6: the frame 700 is past the run's 600 frames"},
      {"input 9 0.90 drag", "input 2 0.20 drag", "line 7: the frame 2 comes before"},
      {"input 5 0.50", "input 5 3.00", "line 6: the game time 3.00 does not match frame 5"},
      {"0.50 click Button_Vendor", "0.50", "line 6: an input needs its frame, game time, kind"},
      {"click Button_Vendor", "click", "line 6: a click names one widget"},
      {"drag SlotA SlotB", "drag SlotA", "line 7: a drag names the widget it starts on"},
      {"key Escape", "key Tab", "line 8: unknown key 'Tab'"},
      {"key Escape", "press Escape", "line 8: unknown input kind 'press'"},
      {"RecipeList -3", "RecipeList", "line 9: a scroll names the widget it is over and"},
      {"RecipeList -3", "RecipeList down", "line 9: the notches 'down' are not a whole number"},
      {"RecipeList -3", "RecipeList 0", "line 9: the notches '0' are not a whole number"},
      {"RecipeList -3", "RecipeList 101", "line 9: the notches '101'"},
      {"record 00000000000000ff 812", "record ff 812", "line 10: the digest 'ff' is not 16"},
      {"record 00000000000000ff 812\n", "", "the file ends without its 'record' line"},
      {"", "input 9 0.90 key Escape\n", "line 11: nothing may follow the 'record' line"},
      {"hand poor\n", "hand poor\n\n", "line 4: an empty line"},
      {"hand poor\n", "hand poor\nspeed 3\n", "line 4: unknown line 'speed'"},
      {"hand poor\n", "", "the settings have no 'hand' line"},
  };
  for (const Case& c : cases) {
    std::string text = kGood;
    // Searching for an empty string succeeds at position 0, which would put the new text in front
    // of the file instead of after its record line.
    if (c.from.empty()) {
      text += c.to;
    } else {
      // The first match is the one replaced, so a row's text must be long enough to pick its line:
      // "input 9 0.90" alone would fit both the drag and the key.
      const std::size_t at = text.find(c.from);
      ASSERT_NE(at, std::string::npos) << c.from;
      text.replace(at, c.from.size(), c.to);
    }
    Result<ReplayFile> read = ReplayFile::Parse(text);
    ASSERT_FALSE(read.ok()) << c.expected;
    EXPECT_NE(read.status().message().find(c.expected), std::string::npos)
        << "expected \"" << c.expected << "\", got \"" << read.status().message() << "\"";
  }
  // Tested apart because an empty "from" in the table means appending, and here the whole message
  // is compared.
  Result<ReplayFile> empty = ReplayFile::Parse("");
  ASSERT_FALSE(empty.ok());
  EXPECT_EQ(empty.status().message(), "line 1: the file is empty");
}

}  // namespace
}  // namespace anvil
