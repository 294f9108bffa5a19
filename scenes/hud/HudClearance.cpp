#include "scenes/hud/HudClearance.h"

#include <memory>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIWindow.h"
#include "scenes/hud/HudBuilder.h"

namespace anvil {

void HudClearance::KeepEveryWindowClear(Scene& scene) {
  const GameObject* hud = scene.Find(HudBuilder::kCanvas);
  if (!hud) return;
  for (UIWindow* window : scene.root().GetComponentsInChildren<UIWindow>(true)) {
    if (window->gameObject().IsDescendantOf(hud)) continue;
    KeepClear(*window, *hud);
  }
}

void HudClearance::KeepClear(UIWindow& window, const GameObject& hud) {
  // Measured each time the window opens, after it has gone to its place: a window that opens
  // in more than one place (the inventory beside the shop) clears the buttons of where it is.
  auto hidden = std::make_shared<std::vector<GameObject*>>();
  window.onShow.AddListener([&window, &hud, hidden] {
    const Rect covered = window.gameObject().WorldRect();
    for (Button* button : hud.GetComponentsInChildren<Button>(true)) {
      GameObject* object = &button->gameObject();
      if (!object->activeSelf() || !object->WorldRect().Overlaps(covered)) continue;
      object->SetActive(false);
      hidden->push_back(object);
    }
  });
  window.onHide.AddListener([hidden] {
    for (GameObject* object : *hidden) object->SetActive(true);
    hidden->clear();
  });
}

}  // namespace anvil
