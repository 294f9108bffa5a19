/*
 * Sells tradable materials to the player, buys goods back, and sells extra inventory grids and
 * store products for real money. Start collects the materials, and their order ties together list
 * slot, price and name; selecting a slot feeds the amount chooser, which leads to the purchase.
 * Selling has two stages: goods move from a bag slot into the sell slot, and the record and the
 * money change when the sale is confirmed. Store products are asked for in one call and granted
 * later, when the store's event arrives. Both the asking and the granting need the saved game to
 * be loaded, since money, runes and bought grids live in that record.
 */
#include "shop/VendorManager.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "core/DataController.h"
#include "core/GameConstants.h"
#include "core/GameManager.h"
#include "items/Assign.h"
#include "items/ItemDatabase.h"
#include "items/ItemSlotManager.h"
#include "items/catalogue/MA_Item.h"
#include "items/catalogue/MA_ItemListsManager.h"
#include "platform/audio/AudioManager.h"
#include "platform/localization/Localization.h"
#include "platform/scene/GameObject.h"
#include "platform/services/InAppPurchases.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "progression/TutorialManager.h"
#include "shop/OrderManager.h"
#include "shop/VendorSlotManager.h"

namespace anvil {

namespace {

constexpr const char* kCoinSound = "Coin_Cling";
constexpr int kVendorStock = 99999;  // the vendor never runs out

// The value is written even when the text is hidden, so a hidden coin never keeps an old amount.
void ShowText(Text* text, bool shown, int value) {
  if (!text) return;
  text->SetText(std::to_string(value));
  text->gameObject().SetActive(shown);
}

// What a store product grants: money in bronze and runes.
struct StoreGrant {
  // Compared with the store's product name character for character; the view points at a string
  // literal, so nothing has to own it.
  std::string_view product;
  int money;
  int runes;
};
// These names must match the ones Purchase_Runes and Purchase_Golds send, or a finished purchase
// finds no grant. Larger packs give more than their name says: "3_Gold" grants 315000, against
// 300000 for three times "1_Gold".
constexpr std::array<StoreGrant, 8> kStoreGrants = {{{"1_Gold", 100000, 0},
                                                     {"3_Gold", 315000, 0},
                                                     {"5_Gold", 530000, 0},
                                                     {"10_Gold", 1100000, 0},
                                                     {"10_Runes", 0, 10},
                                                     {"30_Runes", 15000, 30},
                                                     {"50_Runes", 30000, 50},
                                                     {"100_Runes", 100000, 100}}};

}  // namespace

// ---- start-up -----------------------------------------------------------------------------

void VendorManager::Start() {
  // Holds pointers into the catalogue's own list, so that list must not be resized while the
  // vendor uses them. An item's position here is also its slot and price index in DisplayItem and
  // SetName.
  items.clear();
  if (MA_ItemListsManager* lists = MA_ItemListsManager::instance()) {
    if (MA_ItemList* materials = lists->ListAt(MA_ItemListsManager::kMaterialList)) {
      for (MA_Item& item : materials->itemList) {
        if (item.isTradable) items.push_back(&item);
      }
    }
  }
  StartRoutine(DisplayLater());
  if (buy_ChoosePanel) buy_ChoosePanel->SetActive(false);
  if (sell_ChoosePanel) sell_ChoosePanel->SetActive(false);
  Purchase_InventoryPlan();
}

void VendorManager::OnEnable() {
  InAppPurchases* purchases = Store();
  // The flag keeps the listeners from being added twice, which would grant each finished purchase
  // twice.
  if (!purchases || listening_) return;
  completedListener_ = purchases->PurchaseCompleted().AddListener(
      [this](const std::string& product) { PurchaseCompletedHandler(product); });
  failedListener_ = purchases->PurchaseFailed().AddListener(
      [this](const std::string& product, const std::string&) { PurchaseFailedHandler(product); });
  listening_ = true;
}

void VendorManager::OnDisable() {
  InAppPurchases* purchases = Store();
  if (!purchases || !listening_) return;
  // The handles saved in OnEnable identify the listeners to remove; clearing the flag lets the
  // next OnEnable add them again.
  purchases->PurchaseCompleted().RemoveListener(completedListener_);
  purchases->PurchaseFailed().RemoveListener(failedListener_);
  listening_ = false;
}

// Waits displayDelay before filling the list, while the rest of Start goes on without it.
Routine VendorManager::DisplayLater() {
  co_await Wait(displayDelay);
  DisplayItem();
}

// Looks in order at the vendor's own field, the hub's and the global instance, so a test or scene
// can supply its own record. The result may still be null, and callers check for that.
DataController* VendorManager::Saves() const {
  if (dataController) return dataController;
  const GameManager* game = Game();
  if (game && game->dataController) return game->dataController;
  return DataController::Instance();
}

GameManager* VendorManager::Game() const {
  return gameManager ? gameManager : GameManager::Instance();
}

InAppPurchases* VendorManager::Store() const {
  if (store) return store;
  const GameManager* game = Game();
  return game ? game->services.store : nullptr;
}

bool VendorManager::RecordLoaded() const {
  const DataController* saves = Saves();
  return saves && saves->recordLoaded();
}

// Without a record the player counts as having no money, so goods with a price are refused.
int VendorManager::Money() const {
  const DataController* saves = Saves();
  return saves ? saves->playerData.money : 0;
}

void VendorManager::Notify(Noti noti) const {
  if (GameManager* game = Game()) game->Notification(noti);
}

void VendorManager::PlaySound(const char* name) const {
  const GameManager* game = Game();
  if (game && game->services.audio) game->services.audio->Play(name);
}

// ---- the list -----------------------------------------------------------------------------

void VendorManager::DisplayItem() {
  if (!itemAssign) return;
  for (std::size_t i = 0; i < items.size(); ++i) {
    itemAssign->AssignVendorItem(items[i], kVendorStock, static_cast<int>(i));
    // Slots beyond the last price row are still filled, just without a price.
    if (i < itemPrice.size()) ShowPrice(itemPrice[i], items[i]->buyValue, true);
  }
  SetName();
}

void VendorManager::ShowPrice(const MoneyDisplay::CoinTexts& texts, int price,
                              bool hideZero) const {
  const MoneyDisplay::Coins coins = MoneyDisplay::Split(price);
  // Gold appears from 100000 and silver from 1000, the points where a price first holds one of
  // that coin.
  ShowText(texts.gold, price >= 100000, coins.gold);
  // With hideZero set, a silver amount of 0 is left out even in a large price; without it, the 0
  // is shown.
  ShowText(texts.silver, price >= 1000 && (!hideZero || coins.silver != 0), coins.silver);
  // Below 1000 the bronze is shown even at 0, so a price never ends up with no coin at all.
  ShowText(texts.bronze, price < 1000 || !hideZero || coins.bronze != 0, coins.bronze);
  // Has to follow the three ShowText calls, because it counts the texts that are active now.
  CentreShownCoins(texts);
}

void VendorManager::CentreShownCoins(const MoneyDisplay::CoinTexts& texts) const {
  // A pitch of zero or less turns the centring off and leaves the texts where the scene put them.
  if (pricePitch <= 0.0f) return;
  // Each amount sits at its own coin's place of the row; the shown ones close up in the middle.
  const std::array<Text*, 3> all = {texts.gold, texts.silver, texts.bronze};
  std::size_t shownCount = 0;
  for (const Text* text : all) {
    if (text && text->gameObject().activeSelf()) ++shownCount;
  }
  // Half of the room left by the hidden coins. With bronze alone this is one pitch, and moving
  // from place 2 to place 0 takes off two, so bronze ends one pitch left of its own place: the
  // middle of the row. With two coins shown the row shifts by half a pitch.
  const float rowLeft = (3.0f - static_cast<float>(shownCount)) * pricePitch * 0.5f;
  std::size_t next = 0;
  for (std::size_t place = 0; place < all.size(); ++place) {
    Text* text = all[place];
    if (!text) continue;
    // The original position is stored the first time a text is met, before it is moved. Working
    // from the current position instead would push the coin further at each refresh.
    if (!basePositions_.contains(text))
      basePositions_[text] = text->gameObject().transform.localPosition.x;
    const float base = basePositions_[text];
    if (!text->gameObject().activeSelf()) continue;
    text->gameObject().transform.localPosition.x =
        base + rowLeft + (static_cast<float>(next) - static_cast<float>(place)) * pricePitch;
    // Advances for shown coins alone, which is what closes the gaps.
    ++next;
  }
}

void VendorManager::SetName() {
  if (!itemAssign) return;
  for (std::size_t i = 0; i < items.size() && i < itemAssign->slots.size(); ++i) {
    if (Text* name = itemAssign->slots[i]->itemName) name->SetTextKey(items[i]->itemName);
  }
}

void VendorManager::SelectItem(int id) {
  if (!itemAssign || id < 0 || static_cast<std::size_t>(id) >= itemAssign->slots.size()) return;
  const ItemSlotManager* slot = itemAssign->slots[static_cast<std::size_t>(id)];
  // An empty slot cannot be selected, and the earlier selection stays as it was.
  if (!slot->GetInfo()) return;
  // Moving to another item puts the amount back to 1, so an amount chosen for the last item is not
  // carried over. Buy narrows the range to what the player can pay.
  if (selectedSlotID != kNoSelection && selectedSlotID != id && buy_ChooseSlider) {
    SetSlider(buy_ChooseSlider, buy_sliderCurrentText, 1, buyMaxAmount);
  }
  selectedSlotID = id;
  selectAmount = slot->item_Amount;
  selectedItem = slot->GetInfo();
  for (std::size_t i = 0; i < selectionMarks.size(); ++i) {
    // Turns the chosen slot's mark on and the others off in the same pass.
    if (selectionMarks[i]) selectionMarks[i]->SetActive(static_cast<int>(i) == id);
  }
}

// ---- buying -------------------------------------------------------------------------------

void VendorManager::BuyButton() {
  // Nothing selected: there is nothing to buy.
  if (!selectedItem) return;
  const GameManager* game = Game();
  // A full inventory is no obstacle when the item is already in stock, since the new ones can join
  // it.
  if (game && !game->CheckInventoryEmpty() && !game->CheckStock(selectedItem)) {
    Notify(Noti::FullInventory);
    return;
  }
  Buy();
}

int VendorManager::BuyMaximum(int price) const {
  // A free item is limited by the chooser's maximum alone; this also keeps the division below from
  // dividing by zero.
  if (price <= 0) return buyMaxAmount;
  const int money = Money();
  // Multiplied in 64 bits, as the full amount of a dear item could overflow an int. With 950
  // money, a price of 300 and a maximum of 99, the full cost of 29700 is out of reach, so the
  // answer is 950 / 300 = 3.
  if (static_cast<long long>(money) < static_cast<long long>(buyMaxAmount) * price) {
    return money / price;
  }
  return buyMaxAmount;
}

void VendorManager::Buy() {
  if (!selectedItem) return;
  // Refusing here also means that BuyMaximum gives at least 1 when the buying limit allows it, so
  // the chooser opens on an amount that can be paid.
  if (Money() < selectedItem->buyValue) {
    Notify(Noti::Deficient_Money);
    return;
  }
  SetSlider(buy_ChooseSlider, buy_sliderCurrentText, 1, BuyMaximum(selectedItem->buyValue));
  ShowBuyTotal();
  if (buy_ChoosePanel) buy_ChoosePanel->SetActive(true);
}

void VendorManager::SetSlider(Slider* slider, Text* current, int value, int maximum) const {
  if (!slider) return;
  slider->SetWholeNumbers(true);
  // The range runs from 1 to at least 1, so a maximum of 0 cannot turn it upside down.
  slider->SetRange(1.0f, static_cast<float>(std::max(1, maximum)));
  // No change event is raised, so the label has to be written here. It is read back from the
  // slider to show the value the slider really holds.
  slider->SetValueWithoutNotify(static_cast<float>(value));
  if (current) current->SetText(std::to_string(static_cast<int>(slider->value())));
}

void VendorManager::StepSlider(Slider* slider, Text* current, int step) const {
  if (!slider) return;
  // std::clamp needs its upper bound to be no lower than its lower one, hence the inner max. At
  // either end of the range a step changes nothing.
  const float next = std::clamp(slider->value() + static_cast<float>(step), 1.0f,
                                std::max(1.0f, slider->maxValue()));
  slider->SetValueWithoutNotify(next);
  if (current) current->SetText(std::to_string(static_cast<int>(slider->value())));
}

void VendorManager::ShowBuyTotal() const {
  if (!buy_totalText || !buy_ChooseSlider || !selectedItem) return;
  const int total = static_cast<int>(buy_ChooseSlider->value()) * selectedItem->buyValue;
  const MoneyDisplay::Coins coins = MoneyDisplay::Split(total);
  std::string shown;
  if (coins.gold > 0) shown += std::to_string(coins.gold) + "g ";
  // Silver is kept at 0 when there is gold before it: 2 gold and 5 bronze read "2g 0s 5b", while 5
  // bronze alone read "5b".
  if (coins.gold > 0 || coins.silver > 0) shown += std::to_string(coins.silver) + "s ";
  shown += std::to_string(coins.bronze) + "b";
  buy_totalText->SetText(shown);
}

void VendorManager::Purchase_Plus() {
  StepSlider(buy_ChooseSlider, buy_sliderCurrentText, 1);
  ShowBuyTotal();
}

void VendorManager::Purchase_Minus() {
  StepSlider(buy_ChooseSlider, buy_sliderCurrentText, -1);
  ShowBuyTotal();
}

// The argument is ignored and the amount is read from the slider, so the label and the total agree
// with what BuyMultiItem will buy.
void VendorManager::ChooseAmountItem(int /*a*/) {
  if (buy_ChooseSlider && buy_sliderCurrentText) {
    buy_sliderCurrentText->SetText(std::to_string(static_cast<int>(buy_ChooseSlider->value())));
  }
  ShowBuyTotal();
}

void VendorManager::BuyMultiItem() {
  if (buy_ChoosePanel) buy_ChoosePanel->SetActive(false);
  // The amount goes straight from the slider to Purchase, which checks money and room again.
  if (buy_ChooseSlider) Purchase(static_cast<int>(buy_ChooseSlider->value()));
}

void VendorManager::CancelButton() {
  if (buy_ChoosePanel) buy_ChoosePanel->SetActive(false);
  SetSlider(buy_ChooseSlider, buy_sliderCurrentText, 1, buyMaxAmount);
}

void VendorManager::Purchase(int amount) {
  DataController* saves = Saves();
  if (!selectedItem || !saves || amount < 1) return;
  // The money is checked again as it is paid: it never goes below zero.
  const long long cost = static_cast<long long>(amount) * selectedItem->buyValue;
  if (cost > saves->playerData.money) {
    Notify(Noti::Deficient_Money);
    return;
  }
  GameManager* game = Game();
  // Repeated from BuyButton because the inventory may have filled up while the chooser was open.
  // It comes before the payment, so a refusal costs nothing.
  if (game && !game->CheckInventoryEmpty() && !game->CheckStock(selectedItem)) {
    Notify(Noti::FullInventory);
    return;
  }
  // The cast loses nothing: the cost was just found to be no more than the money, which is an int.
  saves->playerData.money -= static_cast<int>(cost);
  if (game) {
    game->AddItem(selectedItem, amount, 0, true, 0, kAnySlot);
    game->SyncCurrencies();
  }
  PlaySound(kCoinSound);
  // True means that the hub and its tutorial manager were both found, so they are used below
  // without another check.
  if (HoldsTutorialOrderMaterials()) {
    game->tutorialManager->Resume(TutorialManager::kMaterialsBoughtLine);
  }
}

// While the tutorial waits for the materials of the order taken (the left one when the left
// order is taken, else the right one), whether the first bag now holds enough of each.
bool VendorManager::HoldsTutorialOrderMaterials() const {
  const GameManager* game = Game();
  if (!game || !game->isOnTutorial || !game->tutorialManager || !game->orderManager ||
      game->tutorialManager->stringNum != TutorialManager::kMaterialsBoughtLine) {
    // Outside the step that waits for materials the purchase moves nothing on in the tutorial.
    return false;
  }
  const OrderManager& orders = *game->orderManager;
  const MA_Item* order = orders.customer_Left_onWork ? orders.item_1 : orders.item_2;
  const Assign* bag = game->Grid(1);
  const ItemDatabase* database = ItemDatabase::Instance();
  if (!order || !bag || !database) return false;
  for (int line = 1; line <= 3; ++line) {
    const std::string& name = order->itemStats.MaterialName(line);
    if (name.empty() || name == "none") continue;  // a recipe of fewer materials
    const MA_Item* material = database->GetMaterialByItemName(name);
    if (!bag->CheckItemStock(material, order->itemStats.MaterialAmount(line))) return false;
  }
  // Each material line that names one was found in sufficient amount; lines without a name were
  // passed over.
  return true;
}

// ---- selling ------------------------------------------------------------------------------

void VendorManager::SetSellItem(ItemSlotManager* source) { sell_Item = source; }

// There is one sell slot and one remembered source, so new goods are turned away while the chooser
// is open or the slot is taken.
bool VendorManager::TakesGoods() const {
  const bool choosing = sell_ChoosePanel && sell_ChoosePanel->activeSelf();
  return !choosing && !(sell_ItemSlot && sell_ItemSlot->IsAssigned());
}

void VendorManager::ChooseMultiSell() {
  if (!sell_Item || !sell_Item->GetInfo()) return;
  // Needs the source set by SetSellItem; the whole stack is the most that can be chosen, and the
  // chooser starts at 1.
  sellAmount_ = sell_Item->item_Amount;
  SetSlider(sell_ChooseSlider, sell_sliderCurrentText, 1, sellAmount_);
  if (sell_ChoosePanel) sell_ChoosePanel->SetActive(true);
}

void VendorManager::Sell_Plus() { StepSlider(sell_ChooseSlider, sell_sliderCurrentText, 1); }

void VendorManager::Sell_Minus() { StepSlider(sell_ChooseSlider, sell_sliderCurrentText, -1); }

void VendorManager::ChooseAmountSellItem(int /*a*/) {
  if (sell_ChooseSlider && sell_sliderCurrentText) {
    sell_sliderCurrentText->SetText(std::to_string(static_cast<int>(sell_ChooseSlider->value())));
  }
}

// Moves the chosen amount from the bag slot to the sell slot and shows its price. The record and
// the player's money are left alone until SellButton.
void VendorManager::MultiSellCheck() {
  if (sell_ChoosePanel) sell_ChoosePanel->SetActive(false);
  if (!sell_Item || !sell_ChooseSlider || !sell_ItemSlot) return;
  MA_Item* item = sell_Item->GetInfo();
  const int chosen = static_cast<int>(sell_ChooseSlider->value());
  // The stack may have changed while the chooser was open: take no more than it still holds.
  if (!item || chosen < 1 || chosen > sell_Item->item_Amount) {
    // Forgetting the source means that the goods have to be picked again, with a fresh amount.
    sell_Item = nullptr;
    return;
  }
  // Filled before the bag slot is touched, since the grade and enchantment are read from there.
  SellSlotFilled(item, chosen, sell_Item->grade, sell_Item->enchantment);
  // Taking 3 from a stack of 10 leaves 7 in the bag slot; taking all 10 empties it.
  if (chosen < sell_Item->item_Amount) {
    sell_Item->item_Amount -= chosen;
    sell_Item->UpdateAmount();
  } else {
    sell_Item->Unassign();
  }
  // Shows what the goods would bring. The item pointer was taken earlier, so it can still be used
  // after the bag slot is emptied.
  SyncCurrencies(item->sellValue * chosen);
}

void VendorManager::CancelMultiSell() {
  if (sell_ChoosePanel) sell_ChoosePanel->SetActive(false);
  sell_Item = nullptr;
}

// Callers make sure sell_ItemSlot is set. Grade and enchantment travel with the goods because
// SellButton needs them to find the record's entry and CancelSell to give the same piece back.
void VendorManager::SellSlotFilled(MA_Item* item, int amount, int grade, int enchant) {
  sell_ItemSlot->Assign(item, amount);
  sell_ItemSlot->item_Amount = amount;
  sell_ItemSlot->UpdateAmount();
  sell_ItemSlot->grade = grade;
  sell_ItemSlot->enchantment = enchant;
}

void VendorManager::SellButton() {
  if (!sell_ItemSlot || !sell_ItemSlot->IsAssigned()) return;
  MA_Item* item = sell_ItemSlot->GetInfo();
  // A material sells as its whole stack; anything else counts as a single piece.
  const int amount = item->IsMaterial() ? sell_ItemSlot->item_Amount : 1;
  DataController* saves = Saves();
  if (saves) {
    // The record loses exactly the piece sold: a material's count, or this piece's own entry.
    if (item->IsMaterial()) {
      // Materials are removed by ID and count alone, whatever their grade.
      saves->DeleteItem(item->ID, amount, kAnyGrade);
    } else if (!saves->DeletePiece(item->ID, sell_ItemSlot->grade, sell_ItemSlot->enchantment)) {
      spdlog::warn("the record holds no {} of grade {} +{} to sell; nothing is removed",
                   item->itemName, sell_ItemSlot->grade, sell_ItemSlot->enchantment);
    }
    saves->playerData.money += item->sellValue * amount;
  }
  if (ItemDatabase* database = ItemDatabase::Instance()) {
    // The held list is kept apart from the record and has to lose the same amount.
    database->DeleteItem(item, amount, kAnyGrade);
  }
  if (GameManager* game = Game()) game->SyncCurrencies();
  // Comes after the record's update, which still reads grade and enchantment from the slot.
  ClearSellSlot();
  PlaySound(kCoinSound);
}

void VendorManager::CancelSell() {
  if (sell_ItemSlot && sell_ItemSlot->IsAssigned()) {
    MA_Item* item = sell_ItemSlot->GetInfo();
    GameManager* game = Game();
    // Without the hub there is no inventory to return to, so the goods stay in the slot.
    if (!game) return;
    // With no room for it the piece stays in the sell slot: nothing may vanish.
    if (!game->CheckInventoryEmpty() && !(item->IsMaterial() && game->CheckStock(item))) {
      // Reached when no slot is free and the goods cannot join a stack; a material already in
      // stock gets past the test even with a full inventory.
      Notify(Noti::FullInventory);
      return;
    }
    // MultiSellCheck took nothing from the record, so the goods are still counted there. The
    // fourth argument is false here, where a purchase passes true.
    game->AddItem(item, sell_ItemSlot->item_Amount, sell_ItemSlot->grade, false,
                  sell_ItemSlot->enchantment, kAnySlot);
  }
  ClearSellSlot();
}

void VendorManager::ClearSellSlot() {
  if (sell_ItemSlot) sell_ItemSlot->Unassign();
  sell_Item = nullptr;
  SyncCurrencies(0);
}

// Shows the value of the goods in the sell slot, not the player's money, which GameManager's
// method of the same name refreshes. All three coins stay visible, zeros included.
void VendorManager::SyncCurrencies(int price) {
  const MoneyDisplay::Coins coins = MoneyDisplay::Split(price);
  gold = coins.gold;
  silver = coins.silver;
  bronze = coins.bronze;
  ShowText(currencies.gold, true, gold);
  ShowText(currencies.silver, true, silver);
  ShowText(currencies.bronze, true, bronze);
}

// ---- extra grids --------------------------------------------------------------------------

void VendorManager::Open_Inventorys() {
  DataController* saves = Saves();
  if (!saves) return;
  PlayerData& record = saves->playerData;
  // A record made before grid 2 came with the game gets it once.
  if (!record.removeAd) {
    // This flag marks the grant as made, so later calls skip the block; it is set together with
    // the grid it stands for.
    record.removeAd = true;
    record.purchase_Inventory1 = true;
  }
  // Brings the tabs and locks in line with the record; UnlockGrid then sets a flag that is already
  // true.
  if (record.purchase_Inventory1) UnlockGrid(0);
  if (record.purchase_Inventory2) UnlockGrid(1);
  Purchase_InventoryPlan();
}

// Opens the tab, removes the lock and marks the grid as bought in the record. Index 0 is
// purchase_Inventory1 and 1 is purchase_Inventory2; any index outside the extra grids is ignored.
void VendorManager::UnlockGrid(int index) {
  if (index < 0 || index >= kExtraGrids) return;
  const auto at = static_cast<std::size_t>(index);
  if (Toggle* tab = inventory_Button[at]) {
    tab->interactable = true;
    tab->RefreshVisual();
  }
  if (GameObject* lock = inventory_Lock[at]) lock->SetActive(false);
  if (GameObject* mark = inventory_Num[at]) mark->SetActive(true);
  if (DataController* saves = Saves()) {
    (index == 0 ? saves->playerData.purchase_Inventory1 : saves->playerData.purchase_Inventory2) =
        true;
  }
}

// Grids are sold in order, the first before the second. kExtraGrids stands for nothing to sell:
// both are bought, or there is no record to ask.
int VendorManager::NextGrid() const {
  const DataController* saves = Saves();
  if (!saves) return kExtraGrids;
  if (!saves->playerData.purchase_Inventory1) return 0;
  if (!saves->playerData.purchase_Inventory2) return 1;
  return kExtraGrids;
}

void VendorManager::Purchase_InventoryPlan() {
  const int next = NextGrid();
  for (int i = 0; i < kExtraGrids; ++i) {
    if (GameObject* button = inventory_PurchaseButton[static_cast<std::size_t>(i)]) {
      // At most one button is shown, that of the next grid; when nothing is left the comparison
      // fails for both.
      button->SetActive(i == next);
    }
  }
  // Both grids bought: nothing is left to buy.
  if (inventory_PurchaseRuneButton) inventory_PurchaseRuneButton->SetActive(next < kExtraGrids);
  // The bound also guards the price table, which has no entry for the value that means nothing is
  // left.
  if (inventory_PurchaseRuneAmount && next < kExtraGrids) {
    inventory_PurchaseRuneAmount->SetText(
        std::to_string(kGridRunePrice[static_cast<std::size_t>(next)]));
  }
}

void VendorManager::Purchase_Inventory() {
  DataController* saves = Saves();
  const int next = NextGrid();
  // Before the saved game is read, a purchase would go into a record that loading replaces.
  if (!saves || next >= kExtraGrids || !RecordLoaded()) return;
  if (saves->playerData.money < kGridMoneyPrice) {
    Notify(Noti::Deficient_Money);
    return;
  }
  saves->playerData.money -= kGridMoneyPrice;
  // Sets the bought flag, so the refresh that follows already offers the grid after this one.
  UnlockGrid(next);
  Purchase_InventoryPlan();
  GameManager* game = Game();
  if (game) {
    // Saved once the price is taken and the grid is marked, so one is not stored without the
    // other.
    game->Save();
    game->SyncCurrencies();
  }
  Notify(Noti::Success_Purchase);
}

void VendorManager::Purchase_Inventory_Rune() {
  DataController* saves = Saves();
  const int next = NextGrid();
  if (!saves || next >= kExtraGrids || !RecordLoaded()) return;
  // The price depends on which grid comes next, unlike the money price, which is the same for
  // both.
  const int price = kGridRunePrice[static_cast<std::size_t>(next)];
  GameManager* game = Game();
  if (saves->playerData.runes < price) {
    Notify(Noti::Deficient_Runes);
    return;
  }
  saves->playerData.runes -= price;
  if (game) game->SyncRuneAmount();
  UnlockGrid(next);
  Purchase_InventoryPlan();
  Notify(Noti::Success_Purchase);
  if (game) game->Save();
}

// ---- the store ----------------------------------------------------------------------------

void VendorManager::StartStorePurchase(const char* product) const {
  InAppPurchases* purchases = Store();
  if (!purchases) {
    spdlog::warn("no store to buy {} from", product);
    return;
  }
  // Until the saved game is read a grant would go into a record the load replaces.
  if (!RecordLoaded()) {
    spdlog::info("store purchase of {} refused: the saved game is not loaded yet", product);
    return;
  }
  // This starts the purchase and grants nothing; the goods come through PurchaseCompletedHandler
  // when the store reports success.
  purchases->Buy(product);
}

void VendorManager::Purchase_Runes(int amount) {
  const GameManager* game = Game();
  const MA_Item* rune =
      ItemDatabase::Instance() ? ItemDatabase::Instance()->GetByItemID(kRuneID) : nullptr;
  // Runes are held as an item, so they need a free slot or runes already in stock. This is asked
  // before the store is opened, so the player is not charged for something that has no room.
  if (game && !game->CheckInventoryEmpty() && !game->CheckStock(rune)) {
    Notify(Noti::Deficient_Slot);
    return;
  }
  switch (amount) {
    case 10:
      StartStorePurchase("10_Runes");
      break;
    case 30:
      StartStorePurchase("30_Runes");
      break;
    case 50:
      StartStorePurchase("50_Runes");
      break;
    case 100:
      StartStorePurchase("100_Runes");
      break;
    // An amount that no product matches does nothing.
    default:
      break;
  }
}

void VendorManager::Purchase_Golds(int amount) {
  // Money takes no inventory slot, so there is no check for room as there is with runes.
  switch (amount) {
    case 1:
      StartStorePurchase("1_Gold");
      break;
    case 3:
      StartStorePurchase("3_Gold");
      break;
    case 5:
      StartStorePurchase("5_Gold");
      break;
    case 10:
      StartStorePurchase("10_Gold");
      break;
    default:
      break;
  }
}

void VendorManager::PurchaseCompletedHandler(const std::string& product) {
  const auto grant = std::find_if(kStoreGrants.begin(), kStoreGrants.end(),
                                  [&](const StoreGrant& g) { return g.product == product; });
  // A name missing from the table is logged and gives nothing, as there is no amount to go by.
  if (grant == kStoreGrants.end()) {
    spdlog::error("the store reported an unknown product \"{}\"; nothing is granted", product);
    return;
  }
  // StartStorePurchase tests this too, but the event arrives whenever the store sends it, so the
  // state is tested again.
  if (!RecordLoaded()) {
    spdlog::error("store product \"{}\" arrived before the saved game was read; not granted",
                  product);
    return;
  }
  GrantStoreProduct(grant->money, grant->runes);
  Notify(Noti::Success_Purchase);
}

void VendorManager::GrantStoreProduct(int money, int runes) {
  DataController* saves = Saves();
  GameManager* game = Game();
  if (!saves) return;
  // A product may carry both: "30_Runes" adds 15000 money and 30 runes.
  saves->playerData.money += money;
  saves->playerData.runes += runes;
  if (!game) return;
  // Gold packs bring no runes, so the rune display is left alone for them.
  if (runes > 0) game->SyncRuneAmount();
  game->Save();
  game->SyncCurrencies();
}

// Whatever reason the store gives is dropped in OnEnable's listener, so each failure is shown to
// the player as a cancelled purchase.
void VendorManager::PurchaseFailedHandler(const std::string& /*product*/) {
  Notify(Noti::Cancel_Purchase);
}

}  // namespace anvil
