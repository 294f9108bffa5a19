/*
 * Adds two text buttons to the HUD canvas, one above the other, and gives each a rest after a
 * click. Build looks the canvas up by name in the game manager's scene, so the canvas has to exist
 * by then. Each new button goes straight to AddCoolDown, which lays an overlay on it and attaches
 * a CoolDown that holds pointers to both.
 */
#include "scenes/hud/GameServicesButtonsBuilder.h"

#include "core/CoolDown.h"
#include "core/GameManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "scenes/UiFactory.h"
#include "scenes/hud/HudBuilder.h"

namespace anvil {

namespace {

constexpr float kWidth = 176.0f;
constexpr float kHeight = 40.0f;
// The column's right edge follows the options button: 1184 - 8 = 1176, so both buttons start at
// 1176 - 176 = 1000.
constexpr float kRight = HudBuilder::kOptionsButtonRect.x - 8.0f;
constexpr Image::SliceBorder kOverlayBorder{10.0f, 10.0f, 10.0f, 10.0f};

// The screens of the game services take a moment to come up: after a click the button rests,
// its dark overlay draining as the rest runs out.
void AddCoolDown(UiFactory& ui, Button* button) {
  GameObject* object = &button->gameObject();
  Image* overlay = ui.MakeSlicedImage("CoolDown", object, {0.0f, 0.0f, kWidth, kHeight},
                                      "art/ui/cooldown_overlay", kOverlayBorder);
  overlay->type = Image::Type::Filled;
  overlay->fillMethod = Image::FillMethod::Horizontal;
  overlay->fillOrigin = Image::FillOrigin::Left;
  // The overlay covers the whole button, so it must not be a raycast target or it would catch the
  // button's clicks.
  overlay->raycastTarget = false;
  // Starting with an empty fill leaves the button looking ready before its first click.
  overlay->SetFillAmount(0.0f);
  auto* coolDown = object->AddComponent<CoolDown>();
  coolDown->overlay = overlay;
  coolDown->button = button;
}

}  // namespace

void GameServicesButtonsBuilder::Build(UiFactory& ui, GameManager& game) const {
  GameObject* hud = game.gameObject().scene().Find(HudBuilder::kCanvas);
  // With no HUD canvas in the scene, neither button is built.
  if (!hud) return;
  AddCoolDown(ui,
              ui.MakeTextButton(kAchievementsButton, hud, {kRight - kWidth, 16.0f, kWidth, kHeight},
                                "UI_Achievements_Title", [&game] { game.ShowAchievement(); }));
  AddCoolDown(ui,
              ui.MakeTextButton(kLeaderboardsButton, hud, {kRight - kWidth, 62.0f, kWidth, kHeight},
                                "UI_Leaderboards_Title", [&game] { game.ShowLeaderboard(); }));
}

}  // namespace anvil
