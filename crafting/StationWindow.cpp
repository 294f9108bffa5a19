/*
 * Compares the camera station with the one seen at the last update to catch the moment of leaving,
 * then sets the open button to match.
 */
#include "crafting/StationWindow.h"

#include "core/GameManager.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UIWindow.h"

namespace anvil {

bool StationWindow::AtStation() const {
  const GameManager* game = gameManager ? gameManager : GameManager::Instance();
  return game && game->positionNum == station;
}

void StationWindow::Update(float /*deltaTime*/) {
  const GameManager* game = gameManager ? gameManager : GameManager::Instance();
  if (!game || !window) return;
  const int now = game->positionNum;
  if (now != lastStation_) {
    // Runs only on a change of station, so a window shown while the camera is elsewhere stays
    // open.
    if (lastStation_ == station && window->IsVisible()) window->Hide();
    lastStation_ = now;
  }
  if (openButton) {
    const bool show = now == station && !window->IsVisible();
    if (openButton->activeSelf() != show) openButton->SetActive(show);
  }
}

}  // namespace anvil
