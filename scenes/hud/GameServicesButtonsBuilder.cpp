#include "scenes/hud/GameServicesButtonsBuilder.h"

#include "core/GameManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "scenes/UiFactory.h"
#include "scenes/hud/HudBuilder.h"

namespace anvil {

namespace {

constexpr float kWidth = 176.0f;
constexpr float kHeight = 40.0f;
constexpr float kRight = HudBuilder::kOptionsButtonRect.x - 8.0f;

}  // namespace

void GameServicesButtonsBuilder::Build(UiFactory& ui, GameManager& game) const {
  GameObject* hud = game.gameObject().scene().Find(HudBuilder::kCanvas);
  if (!hud) return;
  ui.MakeTextButton(kAchievementsButton, hud, {kRight - kWidth, 16.0f, kWidth, kHeight},
                    "UI_Achievements_Title", [&game] { game.ShowAchievement(); });
  ui.MakeTextButton(kLeaderboardsButton, hud, {kRight - kWidth, 62.0f, kWidth, kHeight},
                    "UI_Leaderboards_Title", [&game] { game.ShowLeaderboard(); });
}

}  // namespace anvil
