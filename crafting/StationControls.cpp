/*
 * Settles on each update whether the controls show, raises an event only when that changes, then
 * lets Space click one action. Without restPoint the game manager's positionNum decides; with it,
 * the main camera's position does.
 */
#include "crafting/StationControls.h"

#include <cmath>

#include "core/GameManager.h"
#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/BackAction.h"
#include "platform/ui/Button.h"
#include "platform/ui/Camera.h"

namespace anvil {

namespace {

// Closer than this (world units) the camera is taken to rest on the station.
constexpr float kRestDistance = 0.5f;

}  // namespace

bool StationControls::AtStation() const {
  return gameManager && gameManager->positionNum == station;
}

bool StationControls::ShownHere() const {
  if (!restPoint) return AtStation();
  const Camera* camera = Camera::Main(engine());
  if (!camera) return false;
  const Vector3 at = camera->gameObject().WorldPosition();
  // Each axis is tested alone and z is ignored: 0.4 off in both x and y still counts as rest, 0.5
  // in either does not.
  return std::abs(at.x - restPoint->x) < kRestDistance &&
         std::abs(at.y - restPoint->y) < kRestDistance;
}

void StationControls::Update(float /*deltaTime*/) {
  const bool here = ShownHere();
  if (view && view->activeSelf() != here) view->SetActive(here);
  // shown_ starts false, so a scene that begins away from the station raises no onLeave.
  if (here != shown_) {
    shown_ = here;
    if (here) {
      onArrive.Invoke();
    } else {
      onLeave.Invoke();
    }
  }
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
