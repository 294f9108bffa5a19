#include "scenes/GameManagerBuilder.h"

#include "core/DataController.h"
#include "core/GameManager.h"
#include "items/ItemDatabase.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/EventSystem.h"

namespace anvil {

GameManager& GameManagerBuilder::Build(Scene& scene) const {
  auto* events = scene.CreateObject("EventSystem")->AddComponent<EventSystem>();

  GameObject* managerObject = scene.CreateObject("GameManager");
  managerObject->tag = "GameController";
  auto* game = managerObject->AddComponent<GameManager>();
  game->services = services_;
  game->dataController = DataController::Instance();
  game->itemDatabase = ItemDatabase::Instance();
  game->cameraMovingTime = values_.cameraMovingTime;
  game->birdSoundInterval = values_.birdSoundInterval;
  game->adsInterval = values_.adsInterval;

  // A tooltip never outlives the window it was opened in, and never stands over a window or
  // dialog that opens after it.
  events->onWindowHidden.AddListener([game](UIWindow&) {
    if (game->isActiveAndEnabled()) game->HideTooltip();
  });
  events->onWindowOpened.AddListener([game](GameObject&) {
    if (game->isActiveAndEnabled()) game->HideTooltip();
  });
  return *game;
}

}  // namespace anvil
