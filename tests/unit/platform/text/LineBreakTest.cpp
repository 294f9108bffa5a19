/*
 * Runs LineBreak::AllowedBetween over a table of neighbouring characters and prints the row's
 * reason on a mismatch.
 */
#include "platform/text/LineBreak.h"

#include <gtest/gtest.h>

namespace anvil {
namespace {

// Where a line may break between two neighbours, by script.
TEST(LineBreakTest, BreaksFollowEachScriptsRules) {
  struct Case {
    char32_t before;
    char32_t after;
    bool allowed;
    const char* why;
  };
  // Order within a pair matters: a break is refused between 'l' and '-' but allowed between '-'
  // and 'S', so a compound splits only after its hyphen. The right neighbour matters too, since
  // '-' before '5' stays attached.
  const Case cases[] = {
      {U'鉄', U'の', true, "between kanji and kana"},
      {U'の', U'剣', true, "between kana and kanji"},
      {U'a', U'b', false, "inside a Latin word"},
      {U'-', U'S', true, "after the hyphen of a compound"},
      {U'-', U'\u0448', true, "also in Cyrillic"},
      {U'l', U'-', false, "never before the hyphen"},
      {U'-', U'5', false, "a minus sign stays with its number"},
      {U'강', U'철', false, "inside a Korean word"},
      {U'a', U'鉄', true, "from Latin into kanji"},
      {U'剣', U'。', false, "a full stop never begins a line"},
      {U'剣', U'、', false, "nor a comma"},
      {U'剣', U'」', false, "nor a closing bracket"},
      {U'剣', U'？', false, "nor a full-width question mark"},
      {U'ブ', U'ー', false, "nor the prolonged-sound mark"},
      {U'シ', U'ョ', false, "nor a small kana"},
      {U'し', U'ょ', false, "nor a small hiragana"},
      {U'「', U'鉄', false, "an opening bracket never ends a line"},
      {U'ル', U'ー', false, "a katakana word stays whole"},
      {U'ル', U'の', true, "after a katakana word"},
      {U'の', U'ル', true, "before a katakana word"},
  };
  for (const Case& c : cases) {
    // EXPECT and not ASSERT, so one wrong pair does not hide the rows after it.
    EXPECT_EQ(LineBreak::AllowedBetween(c.before, c.after), c.allowed) << c.why;
  }
}

}  // namespace
}  // namespace anvil
