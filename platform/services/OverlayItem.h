#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace anvil {

// What an overlay stands for; the front end may draw the kinds differently.
enum class OverlayKind {
  Dialog,           // a two-button question
  Toast,            // a short text that goes by itself
  Advertisement,    // an ad "playing"
  Purchase,         // a store purchase to confirm
  RatingPrompt,     // the request to rate the game
  SavedGamePicker,  // choosing a saved game
  Achievements,     // the achievements screen
  Leaderboards,     // the leaderboards screen
};

using OverlayId = std::uint64_t;

// One thing the local services show over the game: a title, a message and buttons to close
// it with (none for a toast, which closes when its time is up).
struct OverlayItem {
  OverlayId id = 0;
  OverlayKind kind = OverlayKind::Dialog;
  std::string title;
  std::string message;
  std::vector<std::string> buttons;
  // A toast: the seconds until it goes. Any other item: the seconds until its first button
  // (and closing it without a button) is allowed; 0 for at once.
  float secondsLeft = 0.0f;
  // While the first button waits, the label it shows instead, "{seconds}" standing for the
  // whole seconds left ("Close in {seconds}").
  std::string waitingLabel;
};

}  // namespace anvil
