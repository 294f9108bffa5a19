/*
 * Each call reads where the camera stands and gives at most one input, so no route is kept between
 * turns and callers repeat the call until it returns false. StepTo and StepHome pick the button,
 * and Press clicks it or first closes the window that hides it. False covers more than arrival: an
 * index outside the round and a hidden button with no window to close return it too.
 */
#include "tools/sim/StationWalk.h"

#include "core/GameManager.h"
#include "platform/engine/KeyCode.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/BackAction.h"
#include "scenes/hud/HudBuilder.h"
#include "scenes/replay/PlayerInput.h"
#include "tools/sim/BotView.h"

namespace anvil {

int StationWalk::IndexOf(const BotView& view, const std::string& station) {
  const std::string marker = "CameraPosition_" + station;
  const std::vector<GameObject*>& positions = view.game().cameraPosition;
  for (std::size_t i = 0; i < positions.size(); ++i) {
    if (positions[i] && positions[i]->name == marker) return static_cast<int>(i);
  }
  return -1;
}

bool StationWalk::At(const BotView& view, int station) {
  return view.game().positionNum == station;
}

bool StationWalk::StepTo(const BotView& view, PlayerInput& input, int station) {
  const int stations = static_cast<int>(view.game().cameraPosition.size());
  if (station < 0 || station >= stations || At(view, station)) return false;
  // Adding the count keeps the remainder from going negative: from 5 to 1 among 6 stations, (1 - 5
  // + 6) % 6 is 2 ahead against 4 back, so right. A tie also goes right.
  const int ahead = (station - view.game().positionNum + stations) % stations;
  return Press(view, input,
               ahead <= stations - ahead ? HudBuilder::kRightButton : HudBuilder::kLeftButton);
}

bool StationWalk::StepHome(const BotView& view, PlayerInput& input) {
  if (At(view, 0)) return false;
  return Press(view, input, HudBuilder::kHomeButton);
}

bool StationWalk::Press(const BotView& view, PlayerInput& input, const char* button) {
  if (view.Shown(button)) {
    input.Click(button);
    return true;
  }
  // A window that covers the HUD hides the buttons under it while it is open (the shop and
  // the inventory hide the home button); a player closes it first.
  if (BackAction::Topmost(view.scene().engine())) {
    input.Key(KeyCode::Escape);
    return true;
  }
  return false;
}

}  // namespace anvil
