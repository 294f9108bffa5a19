/*
 * Creates the front canvas with a tooltip object beneath it and stores that object on the game
 * manager. The tooltip is left inactive, so code that opens it reaches it through the game
 * manager's pointer.
 */
#include "scenes/windows/TooltipBuilder.h"

#include <string>

#include "core/GameManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/TooltipBox.h"
#include "scenes/CanvasOrder.h"
#include "scenes/UiFactory.h"

namespace anvil {

void TooltipBuilder::Build(UiFactory& ui, GameManager& game) const {
  GameObject* top = ui.MakeCanvas("TopCanvas", CanvasOrder::kTop, localization_);
  top->tag = std::string(Canvas::kTopCanvasTag);
  GameObject* tooltip = top->scene().CreateObject("ItemTooltip", top);
  tooltip->AddComponent<TooltipBox>();
  tooltip->SetActive(false);
  game.toolTip = tooltip;
}

}  // namespace anvil
