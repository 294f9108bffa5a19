#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/KeyCode.h"
#include "platform/storage/Status.h"
#include "scenes/replay/PlayerInputEvent.h"

namespace anvil {

class GameObject;
class GameSession;

// The one way the autoplay bot and the replay reach the game: what a player's mouse and keys
// do, through the scene's input dispatch (a press and release at the centre of a widget, a drag
// from one widget onto another, a key tapped). Each input is kept with the frame it was given
// at, for the replay file. Used by the bot's strategies and by the replay.
class PlayerInput {
 public:
  // `keep` false keeps only the count of inputs, so a long run without a replay file holds no
  // more memory at its end than at its start.
  PlayerInput(GameSession& session, const std::uint64_t& frame, bool keep = true);

  // Inputs; a click or drag on a widget that is not live gives nothing and returns false.
  bool Click(const std::string& widget);
  bool Drag(const std::string& from, const std::string& onto);
  // Turns the mouse wheel over a widget by whole notches (up positive, down negative).
  bool Scroll(const std::string& widget, int notches);
  void Key(KeyCode key);
  // Whether the last click missed its widget: it landed on something in front of it (a window,
  // a chooser, a notice) or outside a list's visible stretch. A drag, scroll or key since clears
  // it.
  bool LastClickCaught() const { return lastClickCaught_; }

  // Plays a recorded input; an error names the widget that is not there.
  Status Play(const PlayerInputEvent& input);

  // Every input given so far, in order, and about what keeping them costs in memory (the
  // entries and the widget names they keep on the heap).
  const std::vector<PlayerInputEvent>& given() const { return given_; }
  std::uint64_t count() const { return count_; }
  std::size_t keptBytes() const;

 private:
  GameObject* Live(const std::string& widget) const;
  // Keeps an input given now (at the current frame), which ends what the last click said.
  void Keep(PlayerInputEvent event);

  GameSession& session_;
  const std::uint64_t& frame_;
  std::vector<PlayerInputEvent> given_;
  std::size_t nameBytes_ = 0;
  std::uint64_t count_ = 0;
  bool keep_ = true;
  bool lastClickCaught_ = false;
};

}  // namespace anvil
