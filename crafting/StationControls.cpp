#include "crafting/StationControls.h"

#include "core/GameManager.h"
#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/BackAction.h"
#include "platform/ui/Button.h"

namespace anvil {

bool StationControls::AtStation() const {
  return gameManager && gameManager->positionNum == station;
}

void StationControls::Update(float /*deltaTime*/) {
  const bool here = AtStation();
  if (view && view->activeSelf() != here) view->SetActive(here);
  if (!here || !engine().input().GetKeyDown(KeyCode::Space)) return;
  if (BackAction::Topmost(engine())) return;
  for (Button* button : actions) {
    if (!button || !button->gameObject().activeInHierarchy() || !button->IsInteractable()) {
      continue;
    }
    button->onClick.Invoke();
    return;
  }
}

}  // namespace anvil
