/*
 * Fills a set of message strings and dialog lines by translating fixed keys. SetString walks a
 * table of fields and keys, then the numbered dialog keys; TextOf goes through a second table that
 * maps a message's value to its field, so it reads whatever SetString filled last. Shared keeps a
 * single holder and rebuilds it when it is asked for a different localization.
 */
#include "core/TextString.h"

#include <array>
#include <memory>
#include <utility>

#include "platform/localization/Localization.h"

namespace anvil {

namespace {

constexpr int kOrdinaryLines = 25;
constexpr int kRoyalLines = 5;

// Each message field with its key, in the order the keys are numbered.
using Field = std::string TextString::*;
const std::array<std::pair<Field, const char*>, 24>& Fields() {
  // The array size is written out, so a new message field needs a row here and a larger count; a
  // missing row would leave a null pair that SetString would use.
  static const std::array<std::pair<Field, const char*>, 24> fields = {{
      {&TextString::Deficient_Material, "Noti_1"},  {&TextString::FullInventory, "Noti_2"},
      {&TextString::DeficientOak, "Noti_3"},        {&TextString::Deficient_Mercenary, "Noti_4"},
      {&TextString::Deficient_Money, "Noti_5"},     {&TextString::Deficient_Slot, "Noti_6"},
      {&TextString::Disable_Melt, "Noti_7"},        {&TextString::Disable_Material, "Noti_8"},
      {&TextString::Header_Forge, "Noti_9"},        {&TextString::Header_Hammer, "Noti_10"},
      {&TextString::Header_Axe, "Noti_11"},         {&TextString::Success_Purchase, "Noti_12"},
      {&TextString::Cancel_Purchase, "Noti_13"},    {&TextString::Deficient_Runes, "Noti_14"},
      {&TextString::Limit_Level, "Noti_15"},        {&TextString::Dismatch_Archer, "Noti_16"},
      {&TextString::Dismatch_Barbarian, "Noti_17"}, {&TextString::Dismatch_BlackMage, "Noti_18"},
      {&TextString::Dismatch_Healer, "Noti_19"},    {&TextString::Dismatch_Knight, "Noti_20"},
      {&TextString::Dismatch_Paladin, "Noti_21"},   {&TextString::Dismatch_Summoner, "Noti_22"},
      {&TextString::Dismatch_Warrior, "Noti_23"},   {&TextString::Dismatch_WhiteMage, "Noti_24"},
  }};
  return fields;
}

// The field of each message, by the message's value.
const std::array<Field, 21>& FieldOfNoti() {
  // The position is the Noti value, an order that differs from the key numbering: FullInventory is
  // 0 here but its key is Noti_2.
  static const std::array<Field, 21> fields = {
      &TextString::FullInventory,      &TextString::Deficient_Material,
      &TextString::DeficientOak,       &TextString::Deficient_Mercenary,
      &TextString::Deficient_Money,    &TextString::Deficient_Slot,
      &TextString::Disable_Melt,       &TextString::Disable_Material,
      &TextString::Success_Purchase,   &TextString::Cancel_Purchase,
      &TextString::Deficient_Runes,    &TextString::Dismatch_Knight,
      &TextString::Dismatch_Warrior,   &TextString::Dismatch_Barbarian,
      &TextString::Dismatch_Paladin,   &TextString::Dismatch_Archer,
      &TextString::Dismatch_WhiteMage, &TextString::Dismatch_BlackMage,
      &TextString::Dismatch_Summoner,  &TextString::Dismatch_Healer,
      &TextString::Limit_Level,
  };
  return fields;
}

std::vector<std::string> DialogKeys() {
  std::vector<std::string> keys;
  for (int i = 1; i <= kOrdinaryLines; ++i) keys.push_back("Dialog_" + std::to_string(i));
  for (int i = 1; i <= kRoyalLines; ++i) keys.push_back("Dialog_R" + std::to_string(i));
  return keys;
}

}  // namespace

TextString::TextString(const Localization& localization)
    : localization_(&localization), source_(localization.instance()) {
  SetString();
}

TextString& TextString::Shared(const Localization& localization) {
  static std::unique_ptr<TextString> shared;
  // The address alone is not enough, since a new localization may sit where an old one was; the
  // instance value tells them apart. A rebuild destroys the old holder, so references from earlier
  // calls end with it.
  if (!shared || shared->localization_ != &localization ||
      shared->source_ != localization.instance()) {
    shared = std::make_unique<TextString>(localization);
  }
  return *shared;
}

void TextString::SetString() {
  for (const auto& [field, key] : Fields()) this->*field = localization_->Translate(key);
  // Cleared first, or each refill would append another 30 lines.
  Dialog.clear();
  for (const std::string& key : DialogKeys()) Dialog.push_back(localization_->Translate(key));
}

const std::string& TextString::TextOf(Noti noti) const {
  static const std::string none;
  // A negative value turns into a huge index here, so the one size check covers both ends.
  const auto index = static_cast<std::size_t>(noti);
  if (index >= FieldOfNoti().size()) return none;
  return this->*FieldOfNoti()[index];
}

std::vector<std::string> TextString::Keys() {
  std::vector<std::string> keys;
  for (const auto& entry : Fields()) keys.emplace_back(entry.second);
  for (std::string& key : DialogKeys()) keys.push_back(std::move(key));
  return keys;
}

}  // namespace anvil
