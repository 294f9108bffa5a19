#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace anvil {

class Localization;

// The fixed texts the local services put on their overlays (titles, messages, button labels),
// asked for by key at the moment an overlay is made, in the player's current language. Without
// a localization (unit tests, tools) a key gives its English text. Texts handed in by the game
// itself never pass through here.
class LocalOverlayTexts {
 public:
  // Key -> English text of every overlay text, as in the English table.
  using EnglishTable = std::vector<std::pair<std::string_view, std::string_view>>;
  static const EnglishTable& English();

  // `localization` is not owned and must outlive the service; null means English.
  explicit LocalOverlayTexts(const Localization* localization = nullptr)
      : localization_(localization) {}

  // The text of `key` now; a key with no English text shows as "[KEY]".
  std::string Translate(std::string_view key) const;
  // The text of `key` now when the tables have one, else `otherwise` (the names the game gives
  // its leaderboards, shown as they stand when no table names them).
  std::string TranslateIfAny(std::string_view key, std::string_view otherwise) const;

 private:
  const Localization* localization_;
};

}  // namespace anvil
