#include "adventure/AdventureManager.h"

#include <algorithm>
#include <cstdint>

#include "core/DataController.h"
#include "core/GameManager.h"
#include "items/ItemSlotManager.h"
#include "items/catalogue/MA_ItemList.h"
#include "items/catalogue/MA_ItemListsManager.h"
#include "platform/audio/AudioManager.h"
#include "platform/localization/Localization.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIWindow.h"

namespace anvil {

namespace {

constexpr const char* kTitleKey = "UI_Expedition_Title";
constexpr const char* kLockedKey = "UI_Expedition_Locked";

}  // namespace

void AdventureManager::Awake() {
  if (MA_ItemListsManager* lists = MA_ItemListsManager::instance()) {
    _MercenaryList = lists->ListAt(MA_ItemListsManager::kMercenaryList);
  }
}

GameManager* AdventureManager::Manager() const {
  return gameManager ? gameManager : GameManager::Instance();
}

int AdventureManager::SmithLevel() const {
  const GameManager* game = Manager();
  const DataController* saves =
      game && game->dataController ? game->dataController : DataController::Instance();
  // A stored level below 1 counts as 1, as everywhere else.
  return saves ? std::max(1, saves->playerData.level) : 1;
}

bool AdventureManager::Hireable(int mercenaryLevel, int smithLevel) const {
  return static_cast<std::int64_t>(mercenaryLevel) <
         static_cast<std::int64_t>(smithLevel) + howManyByLevelPlus;
}

// ---- set-up -------------------------------------------------------------------------------

void AdventureManager::InitSetting() {
  if (SmithLevel() < adventureLimitLevel) SetButtonOpen(false);
  GetMercenaries();
}

void AdventureManager::GetMercenaries() {
  if (!_MercenaryList) return;
  const int level = SmithLevel();
  const std::size_t rows = std::min(slots.size(), _MercenaryList->itemList.size());
  for (std::size_t i = 0; i < rows; ++i) {
    GameObject& row = slots[i]->gameObject();
    if (!row.activeSelf() && Hireable(_MercenaryList->itemList[i].smithLevel, level)) {
      row.SetActive(true);
    }
  }
}

// ---- the expedition button ----------------------------------------------------------------

void AdventureManager::SetButtonOpen(bool open) {
  if (adventureButton) {
    adventureButton->interactable = open;
    adventureButton->RefreshVisual();
  }
  if (adventureButtonImage) adventureButtonImage->color = open ? kOpenTint : kClosedTint;
}

bool AdventureManager::ButtonOpen() const {
  return adventureButton && adventureButton->interactable;
}

void AdventureManager::OpenMap() {
  if (!ButtonOpen() || !worldMapWindow) return;
  worldMapWindow->Show();
  if (const GameManager* game = Manager(); game && game->services.audio) {
    game->services.audio->Play("Open_Map");
  }
}

std::string AdventureManager::ButtonHint() const {
  const GameManager* game = Manager();
  const Localization* texts = game ? game->services.localization : nullptr;
  const auto translate = [texts](const char* key) {
    return texts ? texts->Translate(key) : std::string(key);
  };
  if (ButtonOpen()) return translate(kTitleKey);
  return Localization::Fill(translate(kLockedKey), "{0}", std::to_string(adventureLimitLevel));
}

}  // namespace anvil
