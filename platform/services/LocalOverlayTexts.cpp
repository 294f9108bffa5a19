/*
 * Finds the text for an overlay key, in the game's Localization when one was given and in a
 * built-in English table otherwise. The two are not mixed: with a Localization, the table is not
 * consulted even for a key that it lacks. The two lookups differ in what a missing key gives.
 */
#include "platform/services/LocalOverlayTexts.h"

#include <algorithm>

#include "platform/localization/Localization.h"

namespace anvil {

const LocalOverlayTexts::EnglishTable& LocalOverlayTexts::English() {
  // Built once, on first use. The placeholders are part of the contract with callers:
  // LocalInAppPurchases fills {product} and {price} by exactly these spellings, so a changed one
  // would stay in the message as it is.
  static const EnglishTable table{
      {"UI_Overlay_Close", "Close"},
      {"UI_Overlay_Cancel", "Cancel"},
      {"UI_Ad_Title", "Advertisement"},
      {"UI_Ad_Message", "An advertisement would show here."},
      {"UI_Ad_RewardedMessage", "A rewarded video would play here."},
      {"UI_Ad_WatchToEnd", "Watch to the end"},
      {"UI_Ad_Skip", "Skip"},
      {"UI_Ad_CloseIn", "Close in {seconds}"},
      {"UI_Ad_EndsIn", "Ends in {seconds}"},
      {"UI_Video_Title", "Video"},
      {"UI_Video_Message", "A video ad would play here."},
      {"UI_Purchase_Title", "Confirm purchase"},
      {"UI_Purchase_Message",
       "Buy {product} for {price}?\nThis is a test store: no real money is charged."},
      {"UI_Store_1_Gold", "1 gold"},
      {"UI_Store_3_Gold", "3 gold"},
      {"UI_Store_5_Gold", "5 gold"},
      {"UI_Store_10_Gold", "10 gold"},
      {"UI_Store_10_Runes", "10 runes"},
      {"UI_Store_30_Runes", "30 runes + 15 silver"},
      {"UI_Store_50_Runes", "50 runes + 30 silver"},
      {"UI_Store_100_Runes", "100 runes + 1 gold"},
      {"UI_Purchase_Buy", "Buy"},
      {"UI_SavedGames_Message", "Choose a saved game."},
      {"UI_Achievements_Title", "Achievements"},
      {"UI_Achievements_Empty", "No achievements unlocked yet."},
      {"UI_Leaderboards_Title", "Leaderboards"},
      {"UI_Leaderboards_Empty", "No scores yet."},
  };
  return table;
}

std::string LocalOverlayTexts::Translate(std::string_view key) const {
  if (localization_ != nullptr) {
    return localization_->Translate(key);
  }
  const auto& english = English();
  const auto found = std::find_if(english.begin(), english.end(),
                                  [key](const auto& entry) { return entry.first == key; });
  // A key missing from the table comes back in brackets, "UI_Missing" as "[UI_Missing]", so the
  // gap shows on screen.
  return found != english.end() ? std::string(found->second) : "[" + std::string(key) + "]";
}

std::string LocalOverlayTexts::TranslateIfAny(std::string_view key,
                                              std::string_view otherwise) const {
  if (localization_ != nullptr) {
    // HasText is asked first because the result of Translate alone would not tell whether a text
    // was found.
    return localization_->HasText(localization_->CurrentLanguage(), key)
               ? localization_->Translate(key)
               : std::string(otherwise);
  }
  const auto& english = English();
  const auto found = std::find_if(english.begin(), english.end(),
                                  [key](const auto& entry) { return entry.first == key; });
  return std::string(found != english.end() ? found->second : otherwise);
}

}  // namespace anvil
