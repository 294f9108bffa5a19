/*
 * Prices one mercenary row and turns its button into a hire. SyncSlotInfo reads the mercenary from
 * the slot, rolls a whole price between the level's cube and that cube times the ratio, stores it
 * in the slot and hands it to TransCurrency for display. SelectSlot passes the row's ID to the
 * expedition manager.
 */
#include "adventure/HireMercenaryManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "adventure/AdventureManager.h"
#include "core/GameManager.h"
#include "core/MoneyDisplay.h"
#include "items/ItemSlotManager.h"
#include "items/catalogue/MA_Item.h"
#include "platform/random/Random.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace anvil {

namespace {

void Write(Text* text, int value) {
  if (text) text->SetText(std::to_string(value));
}

}  // namespace

AdventureManager* HireMercenaryManager::Manager() const {
  if (adventureManager) return adventureManager;
  const GameManager* game = GameManager::Instance();
  return game ? game->adventureManager : nullptr;
}

float HireMercenaryManager::LowestPrice(int level) {
  // Cubing in 64 bits keeps the product from overflowing an int: level 1290 gives 2146689000, but
  // 1291 already gives 2151685171.
  const auto s = static_cast<std::int64_t>(level);
  return static_cast<float>(s * s * s);
}

float HireMercenaryManager::HighestPrice(int level, float priceRatio) {
  return LowestPrice(level) * priceRatio;
}

void HireMercenaryManager::SyncSlotInfo(float priceRatio, Random* random) {
  if (!slotManager || !slotManager->GetInfo()) return;
  const MA_Item& mercenary = *slotManager->GetInfo();
  if (!random) {
    const GameManager* game = GameManager::Instance();
    random = game ? game->services.random : nullptr;
  }
  const float lowest = LowestPrice(mercenary.smithLevel);
  const float highest = HighestPrice(mercenary.smithLevel, priceRatio);
  // With no random source the row takes the lowest price.
  const float rolled = random ? random->Range(lowest, highest) : lowest;
  // The dearest price a purse can hold, for a catalogue of very high levels.
  constexpr float kDearest = 2147483520.0f;
  // The cap comes before the cast because it is the largest float below 2^31, the first value an
  // int cannot hold. At level 10 and ratio 1.5, a roll of 1234.7 between 1000 and 1500 becomes
  // 1234.
  const int price = static_cast<int>(std::floor(std::min(rolled, kDearest)));

  if (mercenaryName) mercenaryName->SetText(mercenary.itemName);
  Write(mercenaryLevel, mercenary.smithLevel);
  Write(damage, mercenary.itemStats.damage);
  Write(armor, mercenary.itemStats.armor);
  slotManager->mercenaryPrice = price;
  TransCurrency(price);
  if (classImage) {
    classImage->sprite =
        ItemSlotManager::MercenaryPicture(static_cast<int>(mercenary.mercenaryClass));
    classImage->SetEnabled(true);
  }
}

void HireMercenaryManager::TransCurrency(int value) {
  const MoneyDisplay::Coins coins = MoneyDisplay::Split(value);
  price_Gold = coins.gold;
  price_Sliver = coins.silver;
  price_Bronze = coins.bronze;
  Write(gold, price_Gold);
  Write(silver, price_Sliver);
  Write(bronze, price_Bronze);
}

void HireMercenaryManager::SelectSlot() {
  AdventureManager* adventure = Manager();
  if (!adventure) return;
  adventure->SelectMercenary(ID);
  adventure->HireButton();
}

}  // namespace anvil
