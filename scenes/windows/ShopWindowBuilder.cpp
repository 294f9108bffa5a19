/*
 * Lays out the vendor's shop window and wires it to the VendorManager in both directions. The
 * buttons, sliders and slots get callbacks that hold a reference to the vendor, so it must outlive
 * the window; the vendor gets pointers to the texts, marks, panels and sliders it works on. Build
 * makes the frame first, then the stock list, the selling part, the grid purchases and the store,
 * which all hang from that frame. The finished window is stored in the game manager last, and
 * ShopListBuilder needs it there before it can add its price list.
 */
#include "scenes/windows/ShopWindowBuilder.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/GameManager.h"
#include "items/Assign.h"
#include "items/ItemSlotManager.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"
#include "shop/VendorManager.h"
#include "shop/VendorSlotManager.h"

namespace anvil {

namespace {

constexpr Rect kWindowRect{16.0f, 16.0f, ShopWindowBuilder::kWidth, ShopWindowBuilder::kHeight};
constexpr float kFrameBorder = 40.0f;
// The list has 500 - 66 = 434 of height before it meets the bottom bar at kBottomTop, so rows *
// cellHeight has to stay within that.
constexpr float kListTop = 66.0f;
constexpr float kBottomTop = 500.0f;
constexpr Image::SliceBorder kPanelBorder{40.0f, 40.0f, 40.0f, 40.0f};
constexpr UiFactory::TextLook kCellName{13, UiFactory::kInk, TextAnchor::UpperCenter, false};
constexpr UiFactory::TextLook kCellPrice{14, UiFactory::kInk, TextAnchor::MiddleLeft, true};
constexpr UiFactory::TextLook kSalePrice{18, UiFactory::kInk, TextAnchor::MiddleLeft, true};
constexpr float kCellPricePitch = 46.0f;
constexpr UiFactory::TextLook kCaption{18, UiFactory::kInk, TextAnchor::MiddleCenter, true};
constexpr UiFactory::TextLook kRunePrice{20, UiFactory::kLabel, TextAnchor::MiddleLeft, true};

// A store product: its id, what the vendor starts it with, and whether it is gold or runes.
struct Product {
  const char* id;
  int amount;
  bool gold;
};
// The order matters to BuildStore: it takes the place in a column from the index modulo 4, so the
// four gold products must fill indices 0 to 3 and the four of runes 4 to 7. A fifth of one kind
// would land on top of the first.
constexpr std::array<Product, 8> kProducts = {{{"1_Gold", 1, true},
                                               {"3_Gold", 3, true},
                                               {"5_Gold", 5, true},
                                               {"10_Gold", 10, true},
                                               {"10_Runes", 10, false},
                                               {"30_Runes", 30, false},
                                               {"50_Runes", 50, false},
                                               {"100_Runes", 100, false}}};

// A coin and its amount, the coin drawn left of the amount as a child of its text, so hiding
// the amount hides the coin too.
Text* MakeCoin(UiFactory& ui, GameObject* parent, const std::string& name, const Rect& amountRect,
               const char* sprite, const UiFactory::TextLook& look) {
  Text* amount = ui.MakeLabel(name, parent, amountRect, look);
  amount->SetText("0");
  // The coin is a square 2 smaller than the text's height, placed at a negative x so that it ends
  // 3 left of the text. A height of 20 gives a coin of 18 at x -21, so the caller must leave that
  // room on the left.
  const float coin = amountRect.height - 2.0f;
  ui.MakeImage("Coin", &amount->gameObject(), {-coin - 3.0f, 1.0f, coin, coin}, sprite)
      ->raycastTarget = false;
  return amount;
}

constexpr std::array<const char*, 3> kCoinSprites = {"art/ui/coin_gold", "art/ui/coin_silver",
                                                     "art/ui/coin_bronze"};

// A price of three coins side by side; the vendor centres those it shows.
MoneyDisplay::CoinTexts MakePrice(UiFactory& ui, GameObject* parent, float height,
                                  const UiFactory::TextLook& look, float pitch) {
  // The pitch covers a coin, a gap of 3 and the text. With height 18 and pitch 46 the coin is 16
  // and the text 27 wide; the texts start at 19, 65 and 111, the coins at 0, 46 and 92, and the
  // last text ends at 138 = 3 * 46.
  const float coin = height - 2.0f;
  const float textWidth = pitch - coin - 3.0f;
  std::array<Text*, 3> texts{};
  const std::array<const char*, 3> names = {"Gold", "Silver", "Bronze"};
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const float left = static_cast<float>(i) * pitch + coin + 3.0f;
    texts[i] =
        MakeCoin(ui, parent, names[i], {left, 0.0f, textWidth, height}, kCoinSprites[i], look);
  }
  return {texts[0], texts[1], texts[2]};
}

// The bottom bar's buttons are small: their labels are written smaller to fit every language.
constexpr int kBarLabelSize = 17;
// Works on the child named "Label" of a finished button; if that child or its Text is absent, the
// button is left as it is.
void WriteSmaller(Button* button, int fontSize = kBarLabelSize) {
  if (GameObject* label = button->gameObject().FindChild("Label")) {
    if (auto* text = label->GetComponent<Text>()) text->fontSize = fontSize;
  }
}

// One amount chooser: a modal panel over the whole window.
UiFactory::AmountChooser MakeChooser(UiFactory& ui, GameObject* window, const char* name,
                                     const std::string& captionKey, const std::string& confirmKey,
                                     std::function<void()> minus, std::function<void()> plus,
                                     std::function<void()> confirm, std::function<void()> cancel) {
  UiFactory::ChooserLayout layout;
  layout.name = name;
  // The area spans the whole window, which is what makes the chooser modal, and the panel is
  // centred across it: (612 - 440) / 2 = 86.
  layout.area = {0.0f, 0.0f, ShopWindowBuilder::kWidth, ShopWindowBuilder::kHeight};
  layout.panel = {86.0f, 200.0f, 440.0f, 268.0f};
  layout.captionKey = captionKey;
  layout.confirmKey = confirmKey;
  layout.cancelKey = "UI_Vendor_Cancel";
  layout.minus = std::move(minus);
  layout.plus = std::move(plus);
  layout.confirm = std::move(confirm);
  layout.cancel = std::move(cancel);
  return ui.MakeAmountChooser(window, layout);
}

}  // namespace

void ShopWindowBuilder::Build(UiFactory& ui, GameObject* canvas, GameManager& game,
                              VendorManager& vendor) const {
  UIWindow* kit = ui.MakeWindow(kWindow, canvas, kWindowRect, "UI_Vendor_Title", "Button_CloseShop",
                                kFrameBorder);
  GameObject* window = &kit->gameObject();
  game.money.vendor = ui.MakeCoinDisplay(
      window, {{40.0f, kBottomTop + 140.0f}, 26.0f, 110.0f, 20, UiFactory::kInk});
  BuildList(ui, window, vendor);
  BuildSelling(ui, window, vendor);
  BuildGridPurchases(ui, window, vendor);
  BuildStore(ui, window, vendor);
  // Set only when the parts are in place, so whoever finds a shop window here finds its choosers
  // as well.
  game.window_Shop = kit;
}

void ShopWindowBuilder::BuildList(UiFactory& ui, GameObject* window, VendorManager& vendor) const {
  // Cells are numbered row by row: with 4 columns, cell 6 falls in column 6 % 4 = 2 and row 6 / 4
  // = 1. With zero columns there are zero cells, so the loop never reaches the division.
  const int cells = values_.columns * values_.rows;
  const float listWidth = static_cast<float>(values_.columns) * values_.cellWidth;
  const float left = (kWidth - listWidth) * 0.5f;
  GameObject* list = ui.MakeObject(
      kList, window,
      {left, kListTop, listWidth, static_cast<float>(values_.rows) * values_.cellHeight});
  for (int i = 0; i < cells; ++i) {
    const float x = static_cast<float>(i % values_.columns) * values_.cellWidth;
    const float y = static_cast<float>(i / values_.columns) * values_.cellHeight;
    const float slotLeft = x + (values_.cellWidth - values_.slotSize) * 0.5f;
    ItemSlotManager* slot = ui.MakeItemSlot("VendorSlot_" + std::to_string(i), list,
                                            {slotLeft, y, values_.slotSize, values_.slotSize});
    // The vendor's stock is only shown: it is never dragged out, thrown away or swapped.
    slot->dragAndDropEnabled = false;
    slot->isStatic = true;
    slot->throwAwayEnabled = false;
    slot->tooltipEnabled = false;
    // The mark is 4 larger than the slot on each side, so it shows as a rim around it. It takes no
    // raycasts, which leaves the clicks to the slot, and starts hidden because nothing is selected
    // yet.
    Image* mark = ui.MakeImage("Selected", &slot->gameObject(),
                               {-4.0f, -4.0f, values_.slotSize + 8.0f, values_.slotSize + 8.0f},
                               "art/ui/slot_selected");
    mark->raycastTarget = false;
    mark->gameObject().SetActive(false);
    // selectionMarks, itemPrice and slotManagers each grow by one entry per cell, so position i in
    // them belongs to the cell whose ID is i. Skipping a cell in one of them, or building twice
    // for the same vendor, would break that match.
    vendor.selectionMarks.push_back(&mark->gameObject());
    // The name hangs from the list, not from the slot, and sits under the price: with a slot of 64
    // the price spans 67 to 85 and the name 86 to 116 below the cell's top. cellHeight must
    // therefore be at least slotSize + 52 to keep rows apart.
    slot->itemName = ui.MakeLabel(
        "Name", list, {x + 2.0f, y + values_.slotSize + 22.0f, values_.cellWidth - 4.0f, 30.0f},
        kCellName);
    // The vendor's stock never runs out; its count is not shown.
    slot->amount_Text->SetEnabled(false);
    // Cleared after the text was switched off through it, so the slot no longer holds a count text
    // to write to.
    slot->amount_Text = nullptr;
    GameObject* price = ui.MakeObject("Price_" + std::to_string(i), list,
                                      {x + (values_.cellWidth - 3 * kCellPricePitch) * 0.5f,
                                       y + values_.slotSize + 3.0f, 3 * kCellPricePitch, 18.0f});
    vendor.itemPrice.push_back(MakePrice(ui, price, 18.0f, kCellPrice, kCellPricePitch));
    vendor.pricePitch = kCellPricePitch;

    auto* clicks = slot->gameObject().AddComponent<VendorSlotManager>();
    clicks->ID = i;
    clicks->vendorManager = &vendor;
    clicks->slotManager = slot;
    // Gives null when the slot's target graphic is not an Image.
    clicks->image = dynamic_cast<Image*>(slot->targetGraphic);
    // A click goes through the cell's VendorSlotManager, which knows its ID and the vendor; the
    // slot passed to the listener is not needed.
    slot->onClick.AddListener([clicks](ItemSlotManager&) { clicks->SelectItem(); });
    vendor.slotManagers.push_back(clicks);
  }
  auto* grid = list->AddComponent<Assign>();
  grid->m_Container = list;
  grid->gridNum = 0;
  // Must follow the loop, when the slots already exist under the container, and the container must
  // be set first.
  grid->CollectSlots();
  vendor.itemAssign = grid;

  WriteSmaller(ui.MakeTextButton(kBuyButton, window, {40.0f, kBottomTop, 160.0f, 52.0f},
                                 "UI_Vendor_Buy", [&vendor] { vendor.BuyButton(); }));
  const UiFactory::AmountChooser buy = MakeChooser(
      ui, window, kBuyChooser, "UI_Vendor_BuyAmount", "UI_Vendor_Buy",
      [&vendor] { vendor.Purchase_Minus(); }, [&vendor] { vendor.Purchase_Plus(); },
      [&vendor] { vendor.BuyMultiItem(); }, [&vendor] { vendor.CancelButton(); });
  // The slider reports a float and the cast drops the fraction, so 3.9 counts as 3.
  buy.slider->onValueChanged.AddListener(
      [&vendor](float value) { vendor.ChooseAmountItem(static_cast<int>(value)); });
  // The vendor gets the chooser's parts here, so its chooser methods must not run before this
  // point.
  vendor.buy_ChoosePanel = buy.panel;
  vendor.buy_ChooseSlider = buy.slider;
  vendor.buy_sliderCurrentText = buy.amount;
  vendor.buy_totalText = buy.total;
}

void ShopWindowBuilder::BuildSelling(UiFactory& ui, GameObject* window,
                                     VendorManager& vendor) const {
  constexpr float kLeft = 218.0f;
  ui.MakeLabel("SellCaption", window, {kLeft, kBottomTop - 8.0f, 200.0f, 24.0f}, kCaption,
               "UI_Vendor_SellSlot");
  ItemSlotManager* sellSlot =
      ui.MakeItemSlot(kSellSlot, window, {kLeft, kBottomTop + 18.0f, 64.0f, 64.0f});
  sellSlot->m_SellSlot = true;
  // The slot reports to the vendor through this handler, while the vendor reaches the slot through
  // sell_ItemSlot; both links are needed.
  sellSlot->sellHandler = &vendor;
  // What waits in the sell slot leaves it only by Sell or Cancel.
  sellSlot->dragAndDropEnabled = true;
  sellSlot->throwAwayEnabled = false;
  sellSlot->isStatic = true;
  vendor.sell_ItemSlot = sellSlot;
  // The sale price: gold, silver and bronze one under the other beside the slot.
  std::array<Text*, 3> sale{};
  // Three lines of 20 at steps of 22 take 2 * 22 + 20 = 64, exactly the slot's height. The texts
  // start 96 right of kLeft because each coin reaches 21 further left, to 75, which clears the
  // slot's edge at 64.
  for (std::size_t i = 0; i < sale.size(); ++i) {
    sale[i] =
        MakeCoin(ui, window, "SalePrice_" + std::to_string(i),
                 {kLeft + 96.0f, kBottomTop + 18.0f + static_cast<float>(i) * 22.0f, 96.0f, 20.0f},
                 kCoinSprites[i], kSalePrice);
  }
  vendor.currencies = {sale[0], sale[1], sale[2]};
  // Comes after the three texts are handed over, so that the price starts from zero with its texts
  // in place.
  vendor.SyncCurrencies(0);
  WriteSmaller(ui.MakeTextButton(kSellButton, window, {kLeft, kBottomTop + 90.0f, 100.0f, 44.0f},
                                 "UI_Vendor_Sell", [&vendor] { vendor.SellButton(); }));
  WriteSmaller(ui.MakeTextButton(kCancelSellButton, window,
                                 {kLeft + 104.0f, kBottomTop + 90.0f, 100.0f, 44.0f},
                                 "UI_Vendor_Cancel", [&vendor] { vendor.CancelSell(); }));
  // Same chooser as for buying, with the sale's callbacks: the confirm button calls MultiSellCheck
  // and the cancel button CancelMultiSell, which is separate from the CancelSell of the button
  // beside the slot.
  const UiFactory::AmountChooser sell = MakeChooser(
      ui, window, kSellChooser, "UI_Vendor_SellAmount", "UI_Vendor_Confirm",
      [&vendor] { vendor.Sell_Minus(); }, [&vendor] { vendor.Sell_Plus(); },
      [&vendor] { vendor.MultiSellCheck(); }, [&vendor] { vendor.CancelMultiSell(); });
  sell.slider->onValueChanged.AddListener(
      [&vendor](float value) { vendor.ChooseAmountSellItem(static_cast<int>(value)); });
  vendor.sell_ChoosePanel = sell.panel;
  vendor.sell_ChooseSlider = sell.slider;
  vendor.sell_sliderCurrentText = sell.amount;
}

void ShopWindowBuilder::BuildGridPurchases(UiFactory& ui, GameObject* window,
                                           VendorManager& vendor) const {
  constexpr Rect kMoneyButton{430.0f, kBottomTop, 150.0f, 52.0f};
  constexpr Rect kRuneButton{430.0f, kBottomTop + 62.0f, 150.0f, 52.0f};
  const std::array<const char*, 2> names = {kBagMoneyButton2, kBagMoneyButton3};
  // Both buttons share one rectangle and one callback, so while both are active the later one
  // covers the earlier. The index ties them to the vendor's array: entry 0 is kBagMoneyButton2 and
  // entry 1 is kBagMoneyButton3.
  for (std::size_t i = 0; i < names.size(); ++i) {
    Button* button = ui.MakeTextButton(names[i], window, kMoneyButton, "UI_Vendor_BagMoney",
                                       [&vendor] { vendor.Purchase_Inventory(); });
    WriteSmaller(button);
    vendor.inventory_PurchaseButton[i] = &button->gameObject();
  }
  Button* runes = ui.MakeTextButton(kBagRuneButton, window, kRuneButton, "UI_Vendor_BagRunes",
                                    [&vendor] { vendor.Purchase_Inventory_Rune(); });
  WriteSmaller(runes);
  GameObject* runeButton = &runes->gameObject();
  vendor.inventory_PurchaseRuneButton = runeButton;
  // The label keeps left of the rune price.
  if (GameObject* label = runeButton->FindChild("Label")) {
    // On the button's 150 the label takes 6 to 86, the rune icon 92 to 116 and the price 118 to
    // 148, so a wider label would run into the icon.
    UiFactory::Place(*label, {6.0f, 0.0f, kRuneButton.width - 70.0f, kRuneButton.height});
  }
  ui.MakeImage("RuneIcon", runeButton, {kRuneButton.width - 58.0f, 14.0f, 24.0f, 24.0f},
               "art/ui/icon_rune")
      ->raycastTarget = false;
  vendor.inventory_PurchaseRuneAmount = ui.MakeLabel(
      "RunePrice", runeButton, {kRuneButton.width - 32.0f, 10.0f, 30.0f, 32.0f}, kRunePrice);
  // Icon and price take no raycasts, so a click on them still reaches the button beneath.
  vendor.inventory_PurchaseRuneAmount->raycastTarget = false;
}

void ShopWindowBuilder::BuildStore(UiFactory& ui, GameObject* window, VendorManager& vendor) const {
  // Covers the stock list but ends at 64 + 424 = 488, above the bottom bar at 500, so the buttons
  // there stay in reach while the store is open.
  constexpr Rect kPanel{24.0f, 64.0f, kWidth - 48.0f, 424.0f};
  GameObject* store =
      &ui.MakeSlicedImage(kStorePanel, window, kPanel, "art/ui/window_panel", kPanelBorder)
           ->gameObject();
  ui.MakeLabel("Caption", store, {40.0f, 24.0f, kPanel.width - 80.0f, 32.0f}, kCaption,
               "UI_Store_Title");
  for (std::size_t i = 0; i < kProducts.size(); ++i) {
    const Product& product = kProducts[i];
    // Gold stands left and runes right: the panel is 564 wide, so gold buttons span 48 to 274 and
    // rune buttons 290 to 516, with 48 free on either side. "5_Gold" at index 2 gets y 70 + 2 * 66
    // = 202; "10_Runes" at index 4 starts again at 70.
    const float x = product.gold ? 48.0f : kPanel.width * 0.5f + 8.0f;
    const float y = 70.0f + static_cast<float>(i % 4) * 66.0f;
    const int amount = product.amount;
    // Both branches are wrapped in std::function because two lambdas have different types and the
    // conditional needs a common one. The amount is captured by value, so each button keeps its
    // own.
    std::function<void()> buy =
        product.gold ? std::function<void()>([&vendor, amount] { vendor.Purchase_Golds(amount); })
                     : std::function<void()>([&vendor, amount] { vendor.Purchase_Runes(amount); });
    // The id serves twice: "1_Gold" names the button "Product_1_Gold" and picks the text key
    // "UI_Store_1_Gold", so changing an id changes both.
    ui.MakeTextButton(std::string(kProductPrefix) + product.id, store,
                      {x, y, kPanel.width * 0.5f - 56.0f, 54.0f},
                      std::string("UI_Store_") + product.id, std::move(buy));
  }
  ui.MakeTextButton(kStoreBack, store,
                    {(kPanel.width - 160.0f) * 0.5f, kPanel.height - 76.0f, 160.0f, 48.0f},
                    "UI_Vendor_Back", [store] { store->SetActive(false); });
  // The store starts shut; from here on its two buttons just switch the panel on and off without
  // calling the vendor.
  store->SetActive(false);
  WriteSmaller(ui.MakeTextButton(kStoreButton, window, {40.0f, kBottomTop + 62.0f, 160.0f, 52.0f},
                                 "UI_Vendor_Store", [store] { store->SetActive(true); }));
}

}  // namespace anvil
