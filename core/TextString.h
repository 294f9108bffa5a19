#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Noti.h"

namespace anvil {

class Localization;

// The shared texts of the notification box and the ordering customers' lines, each the
// translation of a fixed key in the current language. Filled on first use and again by
// SetString whenever the player changes the language; texts already on screen keep their old
// language until they are set again.
class TextString {
 public:
  // The holder of the shop's texts, filled from `localization` on first use.
  static TextString& Shared(const Localization& localization);

  // Refills every text and the customer lines from the current language.
  void SetString();

  // The text shown for a message; empty for a value outside the enumeration.
  const std::string& TextOf(Noti noti) const;

  // The message fields, each the translation of its key.
  std::string Deficient_Material, FullInventory, DeficientOak, Deficient_Mercenary, Deficient_Money,
      Deficient_Slot, Disable_Melt, Disable_Material, Header_Forge, Header_Hammer, Header_Axe,
      Success_Purchase, Cancel_Purchase, Deficient_Runes, Limit_Level, Dismatch_Archer,
      Dismatch_Barbarian, Dismatch_BlackMage, Dismatch_Healer, Dismatch_Knight, Dismatch_Paladin,
      Dismatch_Summoner, Dismatch_Warrior, Dismatch_WhiteMage;
  // Customer lines: "Dialog_1".."Dialog_25", then the royal "Dialog_R1".."Dialog_R5".
  std::vector<std::string> Dialog;

  // Every key the texts are read from, in the order they are filled.
  static std::vector<std::string> Keys();

  explicit TextString(const Localization& localization);

 private:
  const Localization* const localization_;
  const std::uint64_t source_;  // the instance of the localization the texts were filled from
};

}  // namespace anvil
