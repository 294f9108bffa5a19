/*
 * Finds the frontmost open back target by scanning the canvases back to front, and closes it
 * through its button, its window or plain deactivation.
 */
#include "platform/ui/BackAction.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UIWindow.h"

namespace anvil {

BackAction* BackAction::Topmost(Engine& engine) {
  BackAction* topmost = nullptr;
  for (const Canvas* canvas : Canvas::LiveCanvases(engine)) {
    for (const GameObject* object : canvas->DrawOrder()) {
      auto* back = object->GetComponent<BackAction>();
      // Both loops run back to front, so the last match is the one in front; stopping early would
      // return one behind it.
      if (back && back->IsOpen()) topmost = back;
    }
  }
  return topmost;
}

bool BackAction::IsOpen() const {
  if (!isActiveAndEnabled()) return false;
  const auto* window = gameObject().GetComponent<UIWindow>();
  return !window || window->IsVisible();
}

void BackAction::OnEnable() {
  if (EventSystem* events = EventSystem::For(scene())) events->onWindowOpened.Invoke(gameObject());
}

void BackAction::Back() {
  if (button) {
    // While the button is not interactable the request ends here and nothing is hidden.
    if (button->IsInteractable()) button->onClick.Invoke();
    return;
  }
  if (auto* window = gameObject().GetComponent<UIWindow>()) {
    window->Hide();
  } else {
    gameObject().SetActive(false);
  }
}

}  // namespace anvil
