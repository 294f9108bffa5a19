#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/KeyCode.h"
#include "platform/storage/Status.h"
#include "tools/sim/PlayerInputEvent.h"

namespace anvil {

class GameObject;
class GameSession;

// The one way the autoplay bot and the replay reach the game: what a player's mouse and keys
// do, through the scene's input dispatch (a press and release at the centre of a widget, a drag
// from one widget onto another, a key tapped). Each input is kept with the frame it was given
// at, for the replay file. Used by the bot's strategies and by the replay.
class PlayerInput {
 public:
  PlayerInput(GameSession& session, const std::uint64_t& frame);

  // Inputs; a click or drag on a widget that is not live gives nothing and returns false.
  bool Click(const std::string& widget);
  bool Drag(const std::string& from, const std::string& onto);
  void Key(KeyCode key);

  // Plays a recorded input; an error names the widget that is not there.
  Status Play(const PlayerInputEvent& input);

  // Every input given so far, in order.
  const std::vector<PlayerInputEvent>& given() const { return given_; }

 private:
  GameObject* Live(const std::string& widget) const;

  GameSession& session_;
  const std::uint64_t& frame_;
  std::vector<PlayerInputEvent> given_;
};

}  // namespace anvil
