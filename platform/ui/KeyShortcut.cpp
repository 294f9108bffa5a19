#include "platform/ui/KeyShortcut.h"

#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/BackAction.h"
#include "platform/ui/Button.h"

namespace anvil {

void KeyShortcut::OnEnable() { enabledAtFrame_ = engine().frameCount(); }

void KeyShortcut::Update(float /*deltaTime*/) {
  if (!engine().input().GetKeyDown(key)) return;
  // Shown by this very press (a button of the panel the press opened).
  if (enabledAtFrame_ == engine().frameCount()) return;
  Button* button = gameObject().GetComponent<Button>();
  if (!button || !button->IsInteractable()) return;
  if (const BackAction* open = BackAction::Topmost(engine());
      open && !gameObject().IsDescendantOf(&open->gameObject())) {
    return;
  }
  button->onClick.Invoke();
}

}  // namespace anvil
