/*
 * Drives the skill manager through a running game and checks the live record, the window's widgets
 * and the stored record against each other. A test either starts on the fixture's own record or
 * uses StartAt to write one first, since the skills are restored from storage when the game
 * starts. Points are not set by the tests: they follow from the level, one for each level after
 * the first, less the levels already spent. Clicks need the window open, so OpenWindow comes
 * before Spend, while direct calls on the manager reach the cases for which no button is shown.
 */
#include <limits>
#include <string>
#include <vector>

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/TooltipBox.h"
#include "platform/ui/UIWindow.h"
#include "progression/LevelManager.h"
#include "progression/SkillManager.h"
#include "progression/SkillSlot.h"
#include "scenes/hud/LevelHudBuilder.h"
#include "scenes/windows/SkillWindowBuilder.h"
#include "tests/integration/GameTestFixture.h"

namespace anvil {
namespace {

using Window = SkillWindowBuilder;

// The skill window in the real game scene: points from level-ups, spending them with the "+"
// buttons, the tree opening as skills are mastered, the reminder marks, the explanation, the
// reset for runes, and what a restart keeps.
class SkillTest : public GameTestFixture {
 protected:
  // An empty skillSet means "keep the default of PlayerData", so a test cannot use it to store a
  // record with no skills in it. The record has to be stored before StartGame, which restores from
  // it.
  void StartAt(int level, int runes = 0, std::vector<int> skillSet = {}) {
    PlayerData stored;
    stored.level = level;
    stored.runes = runes;
    if (!skillSet.empty()) stored.skillSet = std::move(skillSet);
    StoreRecord(stored);
    StartGame(1.5f);
  }
  // The 0.4 seconds let the window come up before it is checked. The assertion is fatal only to
  // this helper: on failure the calling test still runs on.
  void OpenWindow() {
    Click(Window::kOpenButton);
    Run(0.4f);
    ASSERT_TRUE(Object(Window::kWindow).activeInHierarchy());
  }
  // Looked up through game() at each call rather than kept, so the helpers built on it also work
  // after a StopGame and StartGame within one test.
  SkillManager& skills() const { return *game().skillManager; }
  int Limit(int k) const { return skills().LimitOf(k); }
  bool PlusShown(int k) const {
    return skills().skillSlots[static_cast<std::size_t>(k)]->ButtonShown();
  }
  // Asks for visibility in the hierarchy: an active object under an inactive parent counts as not
  // shown, and so does a name the scene does not have.
  bool Shown(const char* name) const {
    const GameObject* object = scene().Find(name);
    return object && object->activeInHierarchy();
  }
  // Goes through the real "+" buttons, so skill k must be open and enough points left for all the
  // clicks. The refusals are tested by calling SkillLevelUp directly.
  void Spend(int k, int times) {
    for (int i = 0; i < times; ++i) Click(Window::kPlusButton + std::to_string(k));
  }
  // The result is in ascending order whatever order the skills opened in, so the expected lists
  // must be sorted too.
  std::vector<int> OpenSkills() const {
    std::vector<int> open;
    for (int k = 0; k < SkillManager::kSkills; ++k) {
      if (skills().IsOpen(k)) open.push_back(k);
    }
    return open;
  }
};

TEST_F(SkillTest, AFreshRecordAtLevelOneHasNoPointAfterASave) {
  StartGame(1.5f);
  game().Save();
  Run(0.5f);
  EXPECT_EQ(StoredRecord().skillPoint, 0);
  EXPECT_FALSE(Shown(Window::kMark));
}

TEST_F(SkillTest, ALevelUpGivesAPointThatTheOpenSkillsCanTake) {
  StartGame(1.5f);
  // 100 experience is exactly what level 1 asks for, so this makes one level-up and therefore one
  // point.
  game().levelManager->GetExp(100);
  EXPECT_EQ(record().skillPoint, 1);
  EXPECT_TRUE(Shown(Window::kMark)) << "the reminder shows on the HUD";
  OpenWindow();
  EXPECT_EQ(OpenSkills(), (std::vector<int>{0, 1, 2}));
  for (int k = 0; k < SkillManager::kSkills; ++k) EXPECT_EQ(PlusShown(k), k <= 2) << k;
  EXPECT_EQ(Object(Window::kPoints).GetComponent<Text>()->text(), "1");

  // The HUD's reminder sits on the skills button, which steps away while the window covering it
  // is open: the mark's own state is what counts here.
  Run(6.0f);  // the level-up notice is gone; the reminder has blinked and stays
  EXPECT_TRUE(skills().exclamationMark->activeSelf());
  EXPECT_TRUE(Shown(Window::kInnerMark));
  Spend(2, 1);  // the last point: every "+" and both marks go
  EXPECT_EQ(record().skillSet[2], 1);
  EXPECT_EQ(record().skillPoint, 0);
  for (int k = 0; k < SkillManager::kSkills; ++k) EXPECT_FALSE(PlusShown(k)) << k;
  EXPECT_FALSE(skills().exclamationMark->activeSelf());
  EXPECT_FALSE(Shown(Window::kInnerMark));
  // With no point left the "+" is hidden, so the manager is called directly to show that it checks
  // the points itself and does not rely on the button.
  skills().SkillLevelUp(2);
  EXPECT_EQ(record().skillSet[2], 1) << "no point, no level";
}

TEST_F(SkillTest, TheTreeOpensAsSkillsAreMasteredAndARestartKeepsIt) {
  StartAt(40);
  // 40 - 1 = 39 with nothing spent. The points have to cover the seven skills mastered below.
  EXPECT_EQ(record().skillPoint, 39);
  OpenWindow();
  Spend(1, Limit(1));  // skill 1 mastered opens skill 3 even with skill 0 at 0
  EXPECT_EQ(OpenSkills(), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_TRUE(skills().skillSlots[1]->FrameShown());
  EXPECT_FALSE(PlusShown(1));
  EXPECT_TRUE(PlusShown(3));
  Spend(3, Limit(3));
  EXPECT_EQ(OpenSkills(), (std::vector<int>{0, 1, 2, 3, 6}));
  Spend(6, Limit(6));  // skill 6 opens 5 and 8 together
  EXPECT_EQ(OpenSkills(), (std::vector<int>{0, 1, 2, 3, 5, 6, 8}));
  skills().SkillLevelUp(6);
  EXPECT_EQ(record().skillSet[6], Limit(6)) << "a mastered skill takes no more";
  // Skills 4, 7 and 9 are still closed here. The order matters: mastering 2 opens 4, and once 4
  // and 7 are mastered too, all ten are open, although skills 0, 5 and 8 never get a point.
  Spend(2, Limit(2));
  Spend(4, Limit(4));
  Spend(7, Limit(7));
  EXPECT_EQ(OpenSkills().size(), 10u);
  EXPECT_FALSE(game().SkillAtLimit(9));
  Spend(9, Limit(9));
  EXPECT_TRUE(game().SkillAtLimit(9)) << "Legendary pieces are open to the rarity gates";

  // Taken before the restart, so that the points restored can be compared with those left after
  // the spending, whatever the limits add up to.
  const int left = record().skillPoint;
  game().Save();
  Run(0.5f);
  StopGame();
  StartGame(1.5f);
  EXPECT_EQ(OpenSkills().size(), 10u);
  EXPECT_EQ(record().skillPoint, left);
  // The slots are checked as well as the record: after a restart their texts and frames have to be
  // filled in from the restored levels, with no click to refresh them.
  EXPECT_EQ(skills().skillSlots[6]->userPointText->text(), std::to_string(Limit(6)));
  EXPECT_TRUE(skills().skillSlots[9]->FrameShown());
}

TEST_F(SkillTest, PointingAtARowExplainsTheSkill) {
  StartGame(1.5f);
  OpenWindow();
  GameObject& row = Object(std::string(Window::kRow) + "5");
  input().PointerMove(input().ScreenCenterOf(row));
  Run(0.05f);
  const TooltipBox& box = *game().toolTip->GetComponent<TooltipBox>();
  ASSERT_TRUE(box.IsShown());
  ASSERT_FALSE(box.lines().empty());
  EXPECT_NE(box.lines().back().text.find("Haggling succeeds"), std::string::npos);
  // Moving the pointer off the row is enough to take the box down; no click is involved.
  input().PointerMove({2.0f, 700.0f});
  Run(0.05f);
  EXPECT_FALSE(box.IsShown());
}

TEST_F(SkillTest, AResetWithoutEnoughRunesChangesNothing) {
  // One rune short of the 30 that the next test pays. Skill 2 is stored at its limit, so a reset
  // that wrongly went through would also close skill 4.
  StartAt(12, 29, {2, 0, 3, 0, 0, 0, 0, 0, 0, 0});
  OpenWindow();
  Click(Window::kResetButton);
  ASSERT_TRUE(Shown(Window::kResetPanel));
  Click(Window::kResetYes);
  EXPECT_TRUE(game().noti_window->IsVisible());
  EXPECT_EQ(game().noti_Text->text(), localization.Translate("Noti_14")) << "not enough runes";
  EXPECT_EQ(record().runes, 29);
  EXPECT_EQ(record().skillSet[2], 3);
  EXPECT_TRUE(skills().IsOpen(4)) << "skill 2 mastered keeps skill 4 open";
}

TEST_F(SkillTest, AResetForRunesStartsOverAndIsSavedAtOnce) {
  StartAt(12, 30, {2, 0, 3, 0, 0, 0, 0, 0, 0, 0});
  OpenWindow();
  // Called without the reset panel having been opened, although the runes would suffice: the
  // manager acts only on a question that was asked.
  skills().ResetSkill_Do();  // the question was never asked: nothing happens
  EXPECT_EQ(record().runes, 30);

  Click(Window::kResetButton);
  Click(Window::kResetYes);
  Run(0.5f);
  EXPECT_EQ(record().runes, 0);
  EXPECT_EQ(record().skillSet, std::vector<int>(10, 0));
  // All 5 spent levels come back: 12 - 1 = 11, where 6 were free before the reset.
  EXPECT_EQ(record().skillPoint, 11);
  EXPECT_EQ(OpenSkills(), (std::vector<int>{0, 1, 2}));
  for (const SkillSlot* slot : skills().skillSlots) EXPECT_FALSE(slot->FrameShown());
  EXPECT_EQ(Object(LevelHudBuilder::kRuneText).GetComponent<Text>()->text(), "0");
  // The test never calls Save, so these stored values show that the reset wrote the record itself.
  // Otherwise quitting at once would bring back both the runes and the skills.
  const PlayerData stored = StoredRecord();
  EXPECT_EQ(stored.runes, 0);
  EXPECT_EQ(stored.skillSet, std::vector<int>(10, 0));
}

TEST_F(SkillTest, AStoredRecordOutOfShapeIsMendedAtRestore) {
  // Four defects in one record: a negative level, one above its limit, and two entries beyond the
  // ten skills.
  StartAt(30, 0, {-3, 99, 1, 0, 0, 0, 0, 0, 0, 0, 7, 7});
  EXPECT_EQ(record().skillSet.size(), 10u);
  EXPECT_EQ(record().skillSet[0], 0) << "a negative level counts as 0";
  EXPECT_EQ(record().skillSet[1], Limit(1)) << "a level above its limit is at its limit";
  // Of the 29 points earned, skill 1 takes its limit and skill 2 takes 1. The -3 must not hand
  // points back, and the two 7s cut off the end must not cost any.
  EXPECT_EQ(record().skillPoint, 30 - 1 - Limit(1) - 1);
  EXPECT_TRUE(skills().IsOpen(3));

  PlayerData shortRecord;
  shortRecord.level = 3;
  // Level 3 earns 2 points and the two entries use both, so filling up the missing eight with 0
  // leaves no point over.
  shortRecord.skillSet = {1, 1};
  StopGame();
  StoreRecord(shortRecord);
  StartGame(1.5f);
  EXPECT_EQ(record().skillSet, (std::vector<int>{1, 1, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(record().skillPoint, 0);
}

TEST_F(SkillTest, ExtremeStoredSkillsAreClampedNotWrapped) {
  // Ten times the largest int overflows if summed as stored, so the levels have to be clamped
  // before they are added up. Even the clamped sum is at least the 22 points earned, hence the
  // floor at 0.
  StartAt(23, 0, std::vector<int>(10, std::numeric_limits<int>::max()));
  for (int skill = 0; skill < 10; ++skill) {
    EXPECT_EQ(record().skillSet[static_cast<std::size_t>(skill)], Limit(skill));
  }
  EXPECT_EQ(record().skillPoint, 0) << "more spent than earned leaves none, never a wrapped sum";

  StopGame();
  PlayerData lowest;
  lowest.level = 23;
  // The opposite end: subtracting the smallest int from the points earned would overflow as well.
  // Counted as 0, the levels leave the full 23 - 1 = 22.
  lowest.skillSet.assign(10, std::numeric_limits<int>::min());
  StoreRecord(lowest);
  StartGame(1.5f);
  EXPECT_EQ(record().skillSet, std::vector<int>(10, 0));
  EXPECT_EQ(record().skillPoint, 22);
}

}  // namespace
}  // namespace anvil
