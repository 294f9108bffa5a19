#include "scenes/features/AdventureBuilder.h"

#include "adventure/AdventureButtonHint.h"
#include "adventure/AdventureManager.h"
#include "core/GameManager.h"
#include "platform/math/Color.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/HoverHint.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/UiFactory.h"

namespace anvil {

namespace {

// On the HUD's bottom row, left of the quests' button.
constexpr Rect kButtonRect{808.0f, 628.0f, 84.0f, 80.0f};
// The hint stands above the button.
constexpr float kHintWidth = 300.0f;
constexpr float kHintHeight = 64.0f;
constexpr float kHintGap = 6.0f;

}  // namespace

AdventureManager& AdventureBuilder::Build(UiFactory& ui, GameObject* hud, GameManager& game) const {
  auto* adventure = ui.MakeObject("AdventureManager", hud, {0.0f, 0.0f, 0.0f, 0.0f})
                        ->AddComponent<AdventureManager>();
  adventure->gameManager = &game;
  adventure->adventureLimitLevel = values_.adventureLimitLevel;
  adventure->howManyByLevelPlus = values_.howManyByLevelPlus;
  adventure->hirePriceRatio = values_.hirePriceRatio;

  Button* button = ui.MakeButton(kAdventureButton, hud, kButtonRect, "art/ui/button_expedition", {},
                                 [adventure] { adventure->OpenMap(); });
  // Closed, the button shows exactly its greyed tint, not the faded look of other disabled
  // widgets.
  button->disabledColor = Color::White();
  adventure->adventureButton = button;
  adventure->adventureButtonImage = button->gameObject().GetComponent<Image>();
  adventure->SetButtonOpen(false);  // until the restore knows the smith's level

  Text* hintText = ui.MakeHintBox(
      kAdventureHint, &button->gameObject(),
      {(kButtonRect.width - kHintWidth) * 0.5f, -kHintHeight - kHintGap, kHintWidth, kHintHeight});
  GameObject* hint = hintText->gameObject().parent();
  auto* words = hint->AddComponent<AdventureButtonHint>();
  words->adventureManager = adventure;
  words->text = hintText;
  auto* hover = button->gameObject().AddComponent<HoverHint>();
  hover->widget = button;
  hover->hint = hint;

  game.adventureManager = adventure;
  return *adventure;
}

}  // namespace anvil
