#pragma once

namespace anvil {

class GameManager;
class UiFactory;

// Builds the two HUD buttons that open the game services' achievements and leaderboards
// screens (signing the player in first when needed), left of the options button. Runs after
// the HUD builder, whose canvas it puts them on.
class GameServicesButtonsBuilder {
 public:
  void Build(UiFactory& ui, GameManager& game) const;

  // Names of the objects tests and scripts click by.
  static constexpr const char* kAchievementsButton = "Button_Achievements";
  static constexpr const char* kLeaderboardsButton = "Button_Leaderboards";
};

}  // namespace anvil
