#pragma once

#include <string>

namespace anvil {

class BotView;
class PlayerInput;

// Walking the camera between the shop's stations as a player does: the HUD's arrows, the
// shorter way round, and its home button back to the counters. A station's controls show once
// the camera stands there. Shared by the strategies that work at a station.
struct StationWalk {
  // The station's place in the shop's round by name (-1 when the shop has none of that name).
  static int IndexOf(const BotView& view, const std::string& station);
  static bool At(const BotView& view, int station);
  // One input towards standing at `station`; false when already there.
  static bool StepTo(const BotView& view, PlayerInput& input, int station);
  // One input towards standing at the counters; false when already there.
  static bool StepHome(const BotView& view, PlayerInput& input);

 private:
  // Clicks one of the HUD's walking buttons, or closes the open window that hides it; false
  // when it is hidden for another reason (a game in play, a tutorial's lock).
  static bool Press(const BotView& view, PlayerInput& input, const char* button);
};

}  // namespace anvil
