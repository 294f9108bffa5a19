#include "core/CoolDown.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "scenes/hud/GameServicesButtonsBuilder.h"
#include "tests/integration/GameTestFixture.h"

namespace anvil {
namespace {

using Buttons = GameServicesButtonsBuilder;

// The rest of the HUD's game services buttons after a click: the clicked button rests 3 s, the
// other 1.5 s, each overlay drains as its rest runs out, and a click on a resting button does
// nothing, not even lengthen the rest.
class CoolDownTest : public GameTestFixture {
 protected:
  CoolDown& RestOf(const char* button) const { return *Object(button).GetComponent<CoolDown>(); }
  float Fill(const char* button) const { return RestOf(button).overlay->fillAmount(); }
  bool Usable(const char* button) const {
    return Object(button).GetComponent<Button>()->IsInteractable();
  }
};

TEST_F(CoolDownTest, AClickRestsTheButtonAndItsNeighbourAndASecondClickWaits) {
  StartGame();
  EXPECT_TRUE(Usable(Buttons::kAchievementsButton));
  EXPECT_FLOAT_EQ(Fill(Buttons::kAchievementsButton), 0.0f);

  Click(Buttons::kAchievementsButton);  // 0.05 s of the rest pass with the click
  EXPECT_EQ(gameServices.AchievementScreens(), 1);
  EXPECT_FALSE(Usable(Buttons::kAchievementsButton));
  EXPECT_FALSE(Usable(Buttons::kLeaderboardsButton));
  EXPECT_NEAR(Fill(Buttons::kAchievementsButton), 1.0f - 0.05f / 3.0f, 0.01f);
  EXPECT_NEAR(Fill(Buttons::kLeaderboardsButton), 1.0f - 0.05f / 1.5f, 0.01f);

  Run(0.95f);  // 1 s after the first click
  Click(Buttons::kAchievementsButton);
  EXPECT_EQ(gameServices.AchievementScreens(), 1) << "a resting button takes no click";
  EXPECT_NEAR(Fill(Buttons::kAchievementsButton), 1.0f - 1.05f / 3.0f, 0.01f);

  Run(0.5f);  // 1.55 s: the neighbour's shorter rest is over
  EXPECT_TRUE(Usable(Buttons::kLeaderboardsButton));
  EXPECT_FLOAT_EQ(Fill(Buttons::kLeaderboardsButton), 0.0f);
  EXPECT_FALSE(Usable(Buttons::kAchievementsButton));

  Run(1.5f);  // 3.05 s: one rest of 3 s, not one restarted by the second click
  EXPECT_TRUE(Usable(Buttons::kAchievementsButton));
  EXPECT_FLOAT_EQ(Fill(Buttons::kAchievementsButton), 0.0f);
  Click(Buttons::kAchievementsButton);
  EXPECT_EQ(gameServices.AchievementScreens(), 2);
}

// A rest given by a neighbour starts a rest, or replaces a shorter one, never a longer one.
TEST_F(CoolDownTest, ANeighboursRestOnlyReplacesAShorterOne) {
  StartGame();
  CoolDown& leaderboards = RestOf(Buttons::kLeaderboardsButton);
  leaderboards.Cooldown(3.0f, 0.0f);
  Run(1.0f);
  leaderboards.GlobalCooldown(1.5f);
  Run(1.9f);
  EXPECT_TRUE(leaderboards.isCoolDown) << "the 3 s rest holds";
  Run(0.2f);
  EXPECT_FALSE(leaderboards.isCoolDown) << "and ends 3 s after it began";

  leaderboards.Cooldown(1.0f, 0.0f);
  Run(0.5f);
  leaderboards.GlobalCooldown(1.5f);  // longer: 1.5 s from now
  Run(1.4f);
  EXPECT_TRUE(leaderboards.isCoolDown);
  Run(0.2f);
  EXPECT_FALSE(leaderboards.isCoolDown);
}

}  // namespace
}  // namespace anvil
