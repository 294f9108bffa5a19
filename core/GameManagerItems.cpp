// The item, stock and money operations of the game manager.
#include "core/DataController.h"
#include "core/GameManager.h"
#include "core/TextString.h"
#include "platform/audio/AudioManager.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "platform/ui/TooltipBox.h"
#include "platform/ui/UIWindow.h"

namespace anvil {

namespace {

constexpr int kBronzePerSilver = 1000;
constexpr int kSilverPerGold = 100;
constexpr int kBronzePerGold = kBronzePerSilver * kSilverPerGold;

void Show(Text* text, int value) {
  if (text) text->SetText(std::to_string(value));
}

}  // namespace

void GameManager::SyncCurrencies() {
  const int money = dataController ? dataController->playerData.money : 0;
  if (money < kBronzePerSilver) {
    gold = 0;
    silver = 0;
    bronze = money;
  } else {
    gold = money / kBronzePerGold;
    silver = (money / kBronzePerSilver) % kSilverPerGold;
    bronze = money % kBronzePerSilver;
  }
  for (auto [g, s, b] : {std::tuple{inventory_Gold, inventory_Silver, inventory_Bronze},
                         std::tuple{vendor_Gold, vendor_Silver, vendor_Bronze},
                         std::tuple{pub_Gold, pub_Silver, pub_Bronze}}) {
    Show(g, gold);
    Show(s, silver);
    Show(b, bronze);
  }
}

void GameManager::HideTooltip() {
  if (!toolTip) return;
  if (auto* box = toolTip->GetComponent<TooltipBox>()) box->Hide();
}

void GameManager::Notification(Noti noti) {
  const auto value = static_cast<int>(noti);
  if (value >= 0 && value <= static_cast<int>(Noti::Limit_Level) && noti_Text &&
      services.localization) {
    const std::string& text = TextString::Shared(*services.localization).TextOf(noti);
    if (noti_Text->text() != text) noti_Text->SetText(text);
  }
  if (services.audio) services.audio->Play("Notice_Sound");
  if (noti_window) noti_window->Toggle();
}

}  // namespace anvil
