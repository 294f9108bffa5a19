#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/MoneyDisplay.h"
#include "core/Noti.h"
#include "items/SellSlotHandler.h"
#include "platform/events/Event.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"

namespace anvil {

class Assign;
class DataController;
class GameManager;
class GameObject;
class InAppPurchases;
class ItemSlotManager;
class Slider;
class Text;
class Toggle;
class VendorSlotManager;
struct MA_Item;

// The vendor: lists every tradable material with its price and sells 1 to `buyMaxAmount`
// pieces of the selected one through the buy chooser; buys the goods the player drops on the
// sell slot (a single piece, or a chosen number from a stack through the sell chooser); sells
// the two extra inventory grids for money or runes; and sells the store's gold and runes.
// Seated on the game manager, which calls it in the restore (Open_Inventorys) and after a
// language change (SetName); the sell slot hands it the goods dropped there. It reaches the
// record through the game manager's save controller.
class VendorManager : public Component, public SellSlotHandler {
 public:
  static constexpr int kExtraGrids = 2;  // index 0 is inventory grid 2, index 1 grid 3
  static constexpr int kNoSelection = 999;
  static constexpr int kGridMoneyPrice = 50000;
  static constexpr std::array<int, kExtraGrids> kGridRunePrice = {5, 10};

  // Scene settings.
  int buyMaxAmount = 100;
  float displayDelay = 0.5f;  // seconds after start-up until the list shows

  // The tradable materials in list order: position i is vendor slot i.
  std::vector<MA_Item*> items;

  // Set in the scene: the vendor's grid, its slots' click handlers and each slot's price.
  Assign* itemAssign = nullptr;
  std::vector<VendorSlotManager*> slotManagers;
  std::vector<MoneyDisplay::CoinTexts> itemPrice;
  float pricePitch = 0.0f;  // from one coin of a price to the next; 0 leaves them in place
  std::vector<GameObject*> selectionMarks;  // per slot, shown while it is selected

  // What is selected.
  int selectedSlotID = kNoSelection;
  MA_Item* selectedItem = nullptr;
  int selectAmount = 1;

  // Set in the scene: the buy and the sell amount choosers.
  GameObject* buy_ChoosePanel = nullptr;
  Slider* buy_ChooseSlider = nullptr;
  Text* buy_sliderCurrentText = nullptr;
  Text* buy_totalText = nullptr;  // what the chosen amount costs
  GameObject* sell_ChoosePanel = nullptr;
  Slider* sell_ChooseSlider = nullptr;
  Text* sell_sliderCurrentText = nullptr;

  // Selling: the inventory slot the goods come from, the vendor's sell slot and the sale
  // price shown under it, as last split.
  ItemSlotManager* sell_Item = nullptr;
  ItemSlotManager* sell_ItemSlot = nullptr;
  MoneyDisplay::CoinTexts currencies;
  int gold = 0;
  int silver = 0;
  int bronze = 0;

  // Set in the scene: per extra grid, its inventory tab, its lock mark and its number mark
  // (shown means the grid is available); the purchase buttons of grid 2 and grid 3 and the
  // rune price of the next grid.
  std::array<Toggle*, kExtraGrids> inventory_Button{};
  std::array<GameObject*, kExtraGrids> inventory_Lock{};
  std::array<GameObject*, kExtraGrids> inventory_Num{};
  std::array<GameObject*, kExtraGrids> inventory_PurchaseButton{};
  GameObject* inventory_PurchaseRuneButton = nullptr;
  Text* inventory_PurchaseRuneAmount = nullptr;

  DataController* dataController = nullptr;  // the game manager's save controller when unset
  GameManager* gameManager = nullptr;        // the hub; the live game manager when unset
  InAppPurchases* store = nullptr;           // the game manager's store when unset

  // The list: shows each material with its price, and the names in the current language.
  void DisplayItem();
  void SetName();
  // A click on vendor slot `id`.
  void SelectItem(int id);

  // Buying.
  void BuyButton();
  void Buy();
  void Purchase_Plus();
  void Purchase_Minus();
  void ChooseAmountItem(int a);
  void BuyMultiItem();
  void CancelButton();
  void Purchase(int amount = 1);

  // Selling (the sell slot calls the SellSlotHandler part).
  void SetSellItem(ItemSlotManager* source) override;
  void ChooseMultiSell() override;
  ItemSlotManager* SellItemSlot() override { return sell_ItemSlot; }
  bool TakesGoods() const override;
  void SyncCurrencies(int price) override;
  void Sell_Plus();
  void Sell_Minus();
  void ChooseAmountSellItem(int a);
  void MultiSellCheck();
  void CancelMultiSell();
  void SellButton();
  void CancelSell();

  // Extra grids: open those the record says are bought (at restore), unlock one, and buy the
  // next one for money or runes; the plan shows the buttons that still make sense.
  void Open_Inventorys();
  void UnlockGrid(int index);
  void Purchase_Inventory();
  void Purchase_Inventory_Rune();
  void Purchase_InventoryPlan();

  // The store.
  void Purchase_Runes(int amount);
  void Purchase_Golds(int amount);
  void PurchaseCompletedHandler(const std::string& product);
  void PurchaseFailedHandler(const std::string& product);

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  DataController* Saves() const;
  GameManager* Game() const;
  bool HoldsTutorialOrderMaterials() const;
  InAppPurchases* Store() const;
  bool RecordLoaded() const;
  int Money() const;
  void Notify(Noti noti) const;
  void PlaySound(const char* name) const;
  Routine DisplayLater();
  void ShowPrice(const MoneyDisplay::CoinTexts& texts, int price, bool hideZero) const;
  void CentreShownCoins(const MoneyDisplay::CoinTexts& texts) const;
  void SetSlider(Slider* slider, Text* current, int value, int maximum) const;
  void StepSlider(Slider* slider, Text* current, int step) const;
  int BuyMaximum(int price) const;
  void ShowBuyTotal() const;
  void ClearSellSlot();
  void SellSlotFilled(MA_Item* item, int amount, int grade, int enchant);
  int NextGrid() const;  // 0 or 1; kExtraGrids when both are bought
  void GrantStoreProduct(int money, int runes);
  void StartStorePurchase(const char* product) const;

  int sellAmount_ = 0;
  mutable std::map<const Text*, float> basePositions_;  // where each price amount was built
  std::uint64_t completedListener_ = 0;
  std::uint64_t failedListener_ = 0;
  bool listening_ = false;
};

}  // namespace anvil
