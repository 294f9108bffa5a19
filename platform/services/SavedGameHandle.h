#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace anvil {

// The bytes of one saved game (the player record in its stored form).
using SavedGameBytes = std::vector<std::uint8_t>;

// A saved-game slot as the game services hand it out: its name and whether it was open when
// handed out. Only an open slot can be read or written.
struct SavedGameHandle {
  std::string name;
  bool isOpen = false;

  bool operator==(const SavedGameHandle&) const = default;
};

// What the saved-game picker shows.
struct SavedGamePickerRequest {
  std::string title;
  int maxShown = 5;
  bool allowCreate = true;
  bool allowDelete = true;
};

}  // namespace anvil
