/*
 * Turns key releases into a season flag and the matching visibility of two scenery objects, all
 * through SetSeason.
 */
#include "core/Controller.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/scene/GameObject.h"

namespace anvil {

void Controller::Awake() { SetSeason(false); }

void Controller::Update(float /*deltaTime*/) {
  const Input& input = engine().input();
  if (input.GetKeyUp(KeyCode::E)) SetSeason(true);
  // Read after E, so spring wins when both keys are released in one frame.
  if (input.GetKeyUp(KeyCode::Q)) SetSeason(false);
}

void Controller::SetSeason(bool isWinter) {
  seasonState = isWinter;
  if (winter) winter->SetActive(isWinter);
  if (spring) spring->SetActive(!isWinter);
}

}  // namespace anvil
