#include "platform/ui/KeyShortcut.h"

#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/BackAction.h"
#include "platform/ui/Button.h"

namespace anvil {

void KeyShortcut::Update(float /*deltaTime*/) {
  if (!engine().input().GetKeyDown(key)) return;
  Button* button = gameObject().GetComponent<Button>();
  if (!button || !button->IsInteractable() || BackAction::Topmost(engine())) return;
  button->onClick.Invoke();
}

}  // namespace anvil
