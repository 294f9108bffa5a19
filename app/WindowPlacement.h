#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace anvil {

class PreferenceStore;

// Where the game's window was and how large, and whether it was fullscreen, kept in the
// preferences under "WindowPlacement" when a windowed run ends and used by the next one. The
// size is the windowed size even when the run ended fullscreen, so leaving fullscreen later
// gives the window back as it was. A stored value that does not read (edited by hand, written
// by something else) is ignored with a warning and the default window opens; it is replaced
// when the run ends. Used by the game's launcher and the window.
struct WindowPlacement {
  static constexpr std::string_view kPreference = "WindowPlacement";
  static constexpr int kMinSide = 160;
  static constexpr int kMaxSide = 8192;
  static constexpr int kMaxOffset = 65536;

  int width = 1280;
  int height = 720;
  std::optional<int> x = std::nullopt;  // both or neither: none centres the window
  std::optional<int> y = std::nullopt;
  bool fullscreen = false;

  // "W H X Y F" (F 0 or 1; X and Y may be "-" for centred); nothing for text that does not read
  // or a size or position out of range.
  static std::optional<WindowPlacement> Parse(std::string_view text);
  std::string Format() const;

  // The stored placement, if any reads; saving writes it.
  static std::optional<WindowPlacement> Load(const PreferenceStore& preferences);
  void Save(PreferenceStore& preferences) const;
};

}  // namespace anvil
