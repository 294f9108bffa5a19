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
  // Starts on local services whose slot holds `stored`.
  void StartWithSlot(const PlayerData& stored) {
    local->Authenticate({});
    completions.Drain();
    bool written = false;
    local->OpenSavedGame(kSlot, [&](Status, SavedGameHandle slot) {
      local->CommitSavedGame(slot, PlayerDataSerializer::Serialize(stored),
                             [&](Status status) { written = status.ok(); });
    });
    completions.Drain();
    completions.Drain();
    ASSERT_TRUE(written);
    gameServicesInUse = local.get();
    StartGame(1.5f);
  }
  // What the leaderboard screen says, read as it opens; then it is closed.
  std::string Screen() {
    Click(GameServicesButtonsBuilder::kLeaderboardsButton);
    const OverlayItem* shown = overlays.Newest(OverlayKind::Leaderboards);
    const std::string message = shown ? shown->message : "(no leaderboard screen)";
    Click("Button_0");  // closes the screen
    return message;
  }

  const testing::TempDataDirectory folder;
  std::unique_ptr<LocalGameServices> local;
};

TEST_F(LeaderboardTest, TheLevelAndTheReputationShowOnTheLeaderboardScreen) {
  // A smith who has played elsewhere is on the boards as soon as the game is loaded.
  PlayerData stored;
  stored.level = 8;
  stored.reputation = 2400;
  local = std::make_unique<LocalGameServices>(folder.Data(), completions, overlays, &localization);
  StartWithSlot(stored);
  EXPECT_EQ(Screen(), "Blacksmith level: 8\nReputation: 2400");

  LevelManager& levels = *game().levelManager;
  levels.GetExp(static_cast<int>(levels.expSlider->maxValue()));  // one whole level: to 9
  levels.GetReputation(40);
  Run(3.5f);  // the notice ends, the buttons rest no more
  EXPECT_EQ(Screen(), "Blacksmith level: 9\nReputation: 2440");

  // The boards keep their best after a restart, and are named in the player's language.
  game().Save();
  Run(0.2f);
  StopGame();
  local.reset();
  StartLocal();
  localization.SetLanguage("ko");
  EXPECT_EQ(Screen(), "대장장이 레벨: 9\n명성: 2440");
}

}  // namespace
}  // namespace anvil
