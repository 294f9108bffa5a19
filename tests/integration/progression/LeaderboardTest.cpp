#include <memory>
#include <optional>

#include "platform/services/LocalGameServices.h"
#include "platform/ui/Slider.h"
#include "progression/LevelManager.h"
#include "scenes/hud/GameServicesButtonsBuilder.h"
#include "support/TempDataDirectory.h"
#include "tests/integration/GameTestFixture.h"

namespace anvil {
namespace {

// The desktop game's own leaderboards: the level and the reputation the smith reaches are
// kept on this machine and shown by the HUD's leaderboards button, also after a restart.
class LeaderboardTest : public GameTestFixture {
 protected:
  void StartLocal() {
    local =
        std::make_unique<LocalGameServices>(folder.Data(), completions, overlays, &localization);
    gameServicesInUse = local.get();
    StartGame(1.5f);
  }
  std::string Screen() {
    Click(GameServicesButtonsBuilder::kLeaderboardsButton);
    const OverlayItem* shown = overlays.Newest(OverlayKind::Leaderboards);
    return shown ? shown->message : "(no leaderboard screen)";
  }

  const testing::TempDataDirectory folder;
  std::unique_ptr<LocalGameServices> local;
};

TEST_F(LeaderboardTest, TheLevelAndTheReputationShowOnTheLeaderboardScreen) {
  StartLocal();
  EXPECT_EQ(Screen(), localization.Translate("UI_Leaderboards_Empty"));
  Click("Button_0");  // closes the screen
  LevelManager& levels = *game().levelManager;
  levels.GetExp(static_cast<int>(levels.expSlider->maxValue()));  // one whole level: to 2
  levels.GetReputation(40);
  Run(3.5f);  // the notice ends, the buttons rest no more
  EXPECT_EQ(Screen(), "Blacksmith_Level: 2\nReputation: 40");

  StopGame();
  local.reset();
  StartLocal();
  EXPECT_EQ(Screen(), "Blacksmith_Level: 2\nReputation: 40");
}

}  // namespace
}  // namespace anvil
