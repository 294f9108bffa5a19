/*
 * Creates the order manager, copies the tuning values into it, then builds the widgets it drives
 * and stores pointers to them in its fields. Each part builder works the same way: make the
 * objects, hand them to the manager, and leave hidden what should not show yet. Button handlers
 * hold a reference or pointer to the manager, so it must outlive the widgets. The displays have to
 * be built before the material panel, which takes their objects, and the customer buttons must
 * already stand on the game manager because the signs are placed from them.
 */
#include "scenes/features/OrderBuilder.h"

#include <array>
#include <string>

#include "core/GameManager.h"
#include "items/ItemSlotManager.h"
#include "items/MaterialInfoManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/FadingGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"
#include "shop/OrderManager.h"

namespace anvil {

namespace {

constexpr float kFrameBorder = 40.0f;
// The border is the part of a sliced picture that keeps its size while the middle stretches, so
// one picture serves boxes of different sizes.
constexpr Image::SliceBorder kPanelBorder{16.0f, 16.0f, 16.0f, 16.0f};
constexpr Image::SliceBorder kBoxBorder{32.0f, 32.0f, 32.0f, 32.0f};

constexpr UiFactory::TextLook kName{24, UiFactory::kInk, TextAnchor::MiddleLeft, true};
constexpr UiFactory::TextLook kLine{19, UiFactory::kInk, TextAnchor::MiddleLeft, false};
constexpr UiFactory::TextLook kCaption{18, UiFactory::kInk, TextAnchor::MiddleLeft, true};
constexpr UiFactory::TextLook kRowName{18, UiFactory::kInk, TextAnchor::MiddleLeft, false};
// The held count is aligned right and the needed count left, so both stay close to the slash
// between them whatever their number of digits.
constexpr UiFactory::TextLook kRowCount{18, UiFactory::kInk, TextAnchor::MiddleRight, true};
constexpr UiFactory::TextLook kRowNeed{18, UiFactory::kInk, TextAnchor::MiddleLeft, true};
constexpr UiFactory::TextLook kValue{22, UiFactory::kInk, TextAnchor::MiddleRight, true};
constexpr UiFactory::TextLook kState{24, UiFactory::kInk, TextAnchor::MiddleCenter, true};
constexpr UiFactory::TextLook kPanelTitle{16, UiFactory::kLabel, TextAnchor::MiddleCenter, true};
constexpr UiFactory::TextLook kPanelRow{15, UiFactory::kLabel, TextAnchor::MiddleLeft, false};
constexpr UiFactory::TextLook kPanelCount{15, UiFactory::kLabel, TextAnchor::MiddleRight, true};
constexpr UiFactory::TextLook kPanelNeed{15, UiFactory::kLabel, TextAnchor::MiddleLeft, true};
constexpr UiFactory::TextLook kPopupCoin{22, UiFactory::kLabel, TextAnchor::MiddleLeft, true};

// The patience displays, top left and top right under the HUD's first row.
constexpr std::array<Rect, 2> kDisplayRects = {Rect{20.0f, 104.0f, 236.0f, 72.0f},
                                               Rect{1024.0f, 104.0f, 236.0f, 72.0f}};
// With a margin of 6 above and below, the slot fills the display's height: 6 + 60 + 6 = 72.
constexpr float kDisplaySlot = 60.0f;
// The material panel hangs under the display it belongs to.
constexpr float kMaterialPanelWidth = 272.0f;
// The displays end at 104 + 72 = 176, so this leaves a gap of 8 under them. Move it together with
// kDisplayRects.
constexpr float kMaterialPanelTop = 184.0f;
constexpr float kMaterialPanelHeight = 150.0f;
constexpr float kMaterialRowHeight = 26.0f;
constexpr Color kPanelShade{0.11f, 0.1f, 0.16f, 0.75f};

// The signs stand above the customer buttons.
constexpr float kSignWidth = 84.0f;
constexpr float kSignHeight = 96.0f;
// Measured from the button's position to the sign's top. With a height of 96 the sign ends 54
// above that position.
constexpr float kSignAbove = 150.0f;

// The reward pop-up rises beside the counter paid.
constexpr float kPopupTop = 250.0f;
// Negative because y grows downwards: from a top of 250, a rise of -60 leads to 190.
constexpr float kPopupRise = -60.0f;
constexpr float kPopupWidth = 300.0f;
constexpr float kPopupHeight = 80.0f;

// The three windows share the middle of a 1280 wide screen: 380 + 260, 410 + 230 and 450 + 190
// each give 640. Change x along with the width to keep that. Places inside a window count from the
// window's own corner.
constexpr Rect kOrderRect{380.0f, 60.0f, 520.0f, 600.0f};
constexpr Rect kCompleteRect{410.0f, 110.0f, 460.0f, 470.0f};
constexpr Rect kNegotiationRect{450.0f, 170.0f, 380.0f, 320.0f};

// One row of a recipe: the material's name, the count held, "/" and the count needed.
struct RecipeRow {
  // Parent of the labels in the row, so switching it off hides the name, the slash and both counts
  // together.
  GameObject* row = nullptr;
  Text* name = nullptr;
  Text* have = nullptr;
  Text* need = nullptr;
};

// Lays out a row from the right: the last `counts` units hold the two numbers and a 12 wide slash,
// the name gets the rest. For a width of 244 and counts of 72, the name takes 0 to 172, the held
// count 172 to 202, the slash 202 to 214 and the needed count 214 to 244. The slash never changes,
// so it is not returned.
RecipeRow MakeRecipeRow(UiFactory& ui, GameObject* parent, const std::string& name,
                        const Rect& rect, const UiFactory::TextLook& nameLook,
                        const UiFactory::TextLook& countLook, const UiFactory::TextLook& needLook,
                        float counts) {
  RecipeRow made;
  made.row = ui.MakeObject(name, parent, rect);
  made.name =
      ui.MakeLabel("Name", made.row, {0.0f, 0.0f, rect.width - counts, rect.height}, nameLook);
  made.have = ui.MakeLabel(
      "Have", made.row, {rect.width - counts, 0.0f, counts * 0.5f - 6.0f, rect.height}, countLook);
  ui.MakeLabel("Slash", made.row, {rect.width - counts * 0.5f - 6.0f, 0.0f, 12.0f, rect.height},
               {countLook.fontSize, countLook.color, TextAnchor::MiddleCenter, false})
      ->SetText("/");
  made.need = ui.MakeLabel(
      "Need", made.row,
      {rect.width - counts * 0.5f + 6.0f, 0.0f, counts * 0.5f - 6.0f, rect.height}, needLook);
  return made;
}

// Builds a caption, a number and a percent sign on one line and returns the number's label alone,
// since the other two stay as they are. The number is aligned right and ends at 386, just before
// the sign at 388, so the digits grow to the left.
Text* MakePercent(UiFactory& ui, GameObject* parent, const std::string& name, float top,
                  const std::string& captionKey) {
  ui.MakeLabel(name + "Caption", parent, {36.0f, top, 280.0f, 34.0f}, kCaption, captionKey);
  Text* value = ui.MakeLabel(name, parent, {316.0f, top, 70.0f, 34.0f}, kValue);
  ui.MakeLabel(name + "Unit", parent, {388.0f, top, 30.0f, 34.0f},
               {kValue.fontSize, kValue.color, TextAnchor::MiddleLeft, true})
      ->SetText("%");
  return value;
}

}  // namespace

// Takes the level manager and the customer buttons from the game manager as they are at this
// moment, so both must be in place before the call. The returned manager belongs to the object
// made here in the HUD's scene.
OrderManager& OrderBuilder::Build(UiFactory& ui, GameObject* hud, GameObject* windows,
                                  GameManager& game) const {
  auto* orders = hud->scene().CreateObject("OrderManager")->AddComponent<OrderManager>();
  orders->gameManager = &game;
  orders->levelManager = game.levelManager;
  orders->customerMinInterval = values_.customerMinInterval;
  orders->customerMaxInterval = values_.customerMaxInterval;
  orders->rewardPercent = values_.rewardPercent;
  orders->negoFailedRepuValue = values_.negoFailedRepuValue;
  orders->selectTimerValue = values_.selectTimerValue;
  orders->timerVlaue = values_.timerVlaue;
  orders->AngryTimePrecent = values_.angryTimePercent;
  orders->timer_MaxColor = values_.timerMaxColor;
  orders->timer_MinColor = values_.timerMinColor;
  orders->reward_BonusItemIdList = values_.bonusItemIds;
  game.orderManager = orders;

  // Must come before BuildMaterialPanel, which copies timer_1Item and timer_2Item. Built the other
  // way round, the panel would take the pointers before they were set.
  BuildDisplays(ui, hud, *orders);
  BuildMaterialPanel(ui, hud, game, *orders);
  BuildSigns(ui, hud, game, *orders);
  BuildRewardPopup(ui, hud, *orders);
  BuildOrderWindow(ui, windows, *orders);
  BuildCompleteWindow(ui, windows, *orders);
  BuildNegotiationWindow(ui, windows, *orders);

  // The customer buttons open their counter's order.
  const std::array<void (OrderManager::*)(), 2> open = {&OrderManager::LeftCustomer,
                                                        &OrderManager::RighttCustomer};
  // The loop follows the number of customer buttons while `open` holds two handlers, so a further
  // counter needs a further entry there.
  for (std::size_t side = 0; side < game.customerButton.size(); ++side) {
    GameObject* object = game.customerButton[side];
    // A counter without a button object, or whose object has no Button, is passed over, and the
    // other one still gets its handler.
    if (!object) continue;
    if (auto* button = object->GetComponent<Button>()) {
      // The handler is copied into the listener, because `open` is a local array that is gone once
      // Build returns.
      button->onClick.AddListener([orders, handler = open[side]] { (orders->*handler)(); });
    }
  }
  return *orders;
}

// Builds both patience displays in one loop, though the manager keeps them in separately named
// fields for the first and the second, hence the branch at the end.
void OrderBuilder::BuildDisplays(UiFactory& ui, GameObject* hud, OrderManager& orders) const {
  const std::array<const char*, 2> names = {kLeftDisplay, kRightDisplay};
  const std::array<const char*, 2> slots = {kLeftDisplaySlot, kRightDisplaySlot};
  for (std::size_t side = 0; side < names.size(); ++side) {
    const Rect& rect = kDisplayRects[side];
    Image* back = ui.MakeSlicedImage(names[side], hud, rect, "art/ui/money_panel", kPanelBorder);
    GameObject* display = &back->gameObject();
    ItemSlotManager* slot =
        ui.MakeDisplaySlot(slots[side], display, {6.0f, 6.0f, kDisplaySlot, kDisplaySlot});
    // A tap on the display opens the recipe of its order beside it.
    slot->tooltipEnabled = false;
    // The panel counts its positions from 1: the left display passes 1 and the right one 2, while
    // the loop's own index runs from 0.
    const int position = side == 0 ? 1 : 2;
    // The material panel does not exist yet when this listener is made. It is therefore looked up
    // on the manager at each tap, and a tap without a panel does nothing.
    slot->onClick.AddListener([&orders, position](ItemSlotManager&) {
      if (orders.materialInfo) orders.materialInfo->SetPosition(position);
    });
    // The bar starts 10 to the right of the slot, at 76, and is 236 - 60 - 30 = 146 wide, which
    // leaves 14 free at the display's right edge.
    Slider* bar =
        ui.MakeBar("PatienceBar", display,
                   {kDisplaySlot + 16.0f, 22.0f, rect.width - kDisplaySlot - 30.0f, 28.0f},
                   "art/ui/slider_fill");
    display->SetActive(false);
    if (side == 0) {
      orders.timer_1Item = display;
      orders.timer_1Slot = slot;
      orders.timer_1Slider = bar;
      // The fill picture is handed over beside the slider, so it can be reached without going
      // through the bar.
      orders.timer_1SliderImage = bar->fillImage;
    } else {
      orders.timer_2Item = display;
      orders.timer_2Slot = slot;
      orders.timer_2Slider = bar;
      orders.timer_2SliderImage = bar->fillImage;
    }
  }
}

// Builds one panel that serves both orders. It starts under the left display and is given both
// display objects, so the displays must be built already.
void OrderBuilder::BuildMaterialPanel(UiFactory& ui, GameObject* hud, GameManager& game,
                                      OrderManager& orders) const {
  // Centres the panel on the left display. It is wider than the display, so it sticks out by 18 on
  // each side: 20 + (236 - 272) / 2 = 2.
  const float left = kDisplayRects[0].x + (kDisplayRects[0].width - kMaterialPanelWidth) * 0.5f;
  Image* back = ui.MakeSlicedImage(
      kMaterialPanel, hud, {left, kMaterialPanelTop, kMaterialPanelWidth, kMaterialPanelHeight},
      "art/ui/tooltip_box", kPanelBorder);
  back->raycastTarget = false;
  GameObject* object = &back->gameObject();
  // A second layer keeps the shop behind from showing through the rows.
  ui.MakeImage("Shade", object,
               {6.0f, 6.0f, kMaterialPanelWidth - 12.0f, kMaterialPanelHeight - 12.0f}, {},
               kPanelShade)
      ->raycastTarget = false;
  auto* panel = object->AddComponent<MaterialInfoManager>();
  panel->orderItem = {orders.timer_1Item, orders.timer_2Item};
  panel->item_Name = ui.MakeLabel("ItemName", object,
                                  {12.0f, 6.0f, kMaterialPanelWidth - 24.0f, 40.0f}, kPanelTitle);
  // Rows start at 50, 80 and 110 below the panel's top. The last one ends at 136, inside the
  // height of 150, so a fourth row would need a taller panel.
  for (std::size_t row = 0; row < 3; ++row) {
    const RecipeRow made =
        MakeRecipeRow(ui, object, "Material_" + std::to_string(row + 1),
                      {14.0f, 50.0f + static_cast<float>(row) * (kMaterialRowHeight + 4.0f),
                       kMaterialPanelWidth - 28.0f, kMaterialRowHeight},
                      kPanelRow, kPanelCount, kPanelNeed, 72.0f);
    // The first row has no entry in matObject, so the indexes are shifted by one: the second row
    // goes to 0 and the third to 1. The text arrays below are not shifted.
    if (row > 0) panel->matObject[row - 1] = made.row;
    panel->mat_Name[row] = made.name;
    panel->mat_Amount_Current[row] = made.have;
    panel->mat_Amount_Need[row] = made.need;
  }
  // The panel asks the manager for the order each time it calls this, rather than keeping an item
  // that was current when the panel was built.
  panel->orderedItem = [&orders](int side) -> const MA_Item* { return orders.OrderedItem(side); };
  object->transform.localScale = {};
  object->SetActive(false);
  // Both managers point to the same panel. The displays' tap handlers find it through this field.
  orders.materialInfo = panel;
  game.materialInfo = panel;
}

// Places each sign from its customer button's world position, read once here. The sign is a child
// of the HUD and not of the button, so it does not follow if the button moves later.
void OrderBuilder::BuildSigns(UiFactory& ui, GameObject* hud, GameManager& game,
                              OrderManager& orders) const {
  const std::array<const char*, 2> names = {kLeftSign, kRightSign};
  for (std::size_t side = 0; side < names.size(); ++side) {
    const GameObject* button = game.customerButton[side];
    // Without a button the sign is still built, at a default position, so both entries of the sign
    // arrays are filled.
    const Vector3 at = button ? button->WorldPosition() : Vector3{};
    Image* sign = ui.MakeSlicedImage(
        names[side], hud, {at.x - kSignWidth * 0.5f, at.y - kSignAbove, kSignWidth, kSignHeight},
        "art/ui/dialog_box", kBoxBorder);
    sign->raycastTarget = false;
    // Width and height both come from the sign's width, which makes the slot a square of 84 - 28 =
    // 56.
    ItemSlotManager* slot = ui.MakeDisplaySlot(
        "SignSlot", &sign->gameObject(), {14.0f, 12.0f, kSignWidth - 28.0f, kSignWidth - 28.0f});
    slot->tooltipEnabled = false;
    sign->gameObject().SetActive(false);
    orders.orderSign_Object[side] = &sign->gameObject();
    orders.orderSign_Slot[side] = slot;
  }
}

// The holder is a strip as wide as the screen that carries the fading, and the panel inside it
// carries the contents. Both are handed over, the group as reward_Canvas and the panel as
// rewardPanel, so fading and moving can be done apart.
void OrderBuilder::BuildRewardPopup(UiFactory& ui, GameObject* hud, OrderManager& orders) const {
  GameObject* holder = ui.MakeObject("RewardPopup", hud, {0.0f, kPopupTop, 1280.0f, kPopupHeight});
  auto* group = holder->AddComponent<FadingGroup>();
  // Starts invisible through its alpha while the object stays active. Blocking is switched off
  // too, otherwise the wide, unseen strip could take taps meant for the shop.
  group->alpha = 0.0f;
  group->blocksRaycasts = false;
  group->useUnscaledTime = false;
  Image* panel = ui.MakeSlicedImage(
      "RewardPanel", holder, {(1280.0f - kPopupWidth) * 0.5f, 0.0f, kPopupWidth, kPopupHeight},
      "art/ui/money_panel", kPanelBorder);
  panel->raycastTarget = false;
  GameObject* object = &panel->gameObject();
  const std::array<const char*, 3> coins = {"art/ui/coin_gold", "art/ui/coin_silver",
                                            "art/ui/coin_bronze"};
  for (std::size_t i = 0; i < coins.size(); ++i) {
    const float x = 14.0f + static_cast<float>(i) * 72.0f;
    Text* amount = ui.MakeLabel("RewardPrice_" + std::to_string(i), object,
                                {x + 30.0f, 20.0f, 42.0f, 40.0f}, kPopupCoin);
    // The coin is a child of its amount, set 30 to the left, so the two move and hide together.
    // For the first amount, at 44, the coin lands at 14.
    ui.MakeImage("Coin", &amount->gameObject(), {-30.0f, 8.0f, 26.0f, 26.0f}, coins[i])
        ->raycastTarget = false;
    orders.rewardPrice[i] = amount;
  }
  orders.rewardItemSlot =
      ui.MakeDisplaySlot("RewardItemSlot", object, {kPopupWidth - 72.0f, 10.0f, 60.0f, 60.0f});
  // Hidden at the start, so a reward without an item shows coins alone.
  orders.rewardItemSlot->gameObject().SetActive(false);
  orders.rewardPanel = object;
  orders.reward_Canvas = group;
  orders.rewardPanelOffsetX = 310.0f;
  orders.rewardPanelRiseY = kPopupRise;
}

void OrderBuilder::BuildOrderWindow(UiFactory& ui, GameObject* windows,
                                    OrderManager& orders) const {
  UIWindow* kit =
      ui.MakeWindow(kOrderWindow, windows, kOrderRect, "UI_Order_Title", kCloseOrder, kFrameBorder);
  GameObject* window = &kit->gameObject();
  // Usable width with a margin of 40 on both sides: 520 - 80 = 440.
  const float inner = kOrderRect.width - 80.0f;
  orders.order_ItemSlot = ui.MakeDisplaySlot("OrderItemSlot", window, {40.0f, 76.0f, 84.0f, 84.0f});
  orders.order_ItemName =
      ui.MakeLabel("OrderItemName", window, {140.0f, 76.0f, inner - 100.0f, 84.0f}, kName);
  Image* box = ui.MakeSlicedImage("CustomerLine", window, {40.0f, 168.0f, inner, 112.0f},
                                  "art/ui/dialog_box", kBoxBorder);
  box->raycastTarget = false;
  orders.order_Dialog =
      ui.MakeLabel("Line", &box->gameObject(), {34.0f, 28.0f, inner - 68.0f, 56.0f}, kLine);

  ui.MakeLabel("MaterialsCaption", window, {40.0f, 290.0f, inner, 28.0f}, kCaption,
               "UI_Order_Materials");
  // Here each of the three rows is stored under its own index, the first included, unlike
  // matObject in the material panel. They start at 320, 352 and 384, and the last ends at 414,
  // above the reward caption at 422.
  for (std::size_t row = 0; row < 3; ++row) {
    const RecipeRow made =
        MakeRecipeRow(ui, window, "OrderMaterial_" + std::to_string(row + 1),
                      {52.0f, 320.0f + static_cast<float>(row) * 32.0f, inner - 24.0f, 30.0f},
                      kRowName, kRowCount, kRowNeed, 110.0f);
    orders.material_Object[row] = made.row;
    orders.material_Name[row] = made.name;
    orders.material_Have[row] = made.have;
    orders.material_Need[row] = made.need;
  }

  ui.MakeLabel("RewardCaption", window, {40.0f, 422.0f, 150.0f, 36.0f}, kCaption,
               "UI_Order_Reward");
  orders.reward = ui.MakeCoinDisplay(window, {{190.0f, 424.0f}, 30.0f, 92.0f, 22, UiFactory::kInk});

  // A royal buyer's promised bonus, with its caption.
  ItemSlotManager* bonus = ui.MakeDisplaySlot("OrderBonusSlot", window,
                                              {kOrderRect.width - 108.0f, 460.0f, 60.0f, 60.0f});
  // The caption hangs on the slot, reaching to the left and ending 10 before it, so showing or
  // hiding the slot does the same to the caption.
  ui.MakeLabel("BonusCaption", &bonus->gameObject(), {-250.0f, 10.0f, 240.0f, 40.0f},
               {kCaption.fontSize, kCaption.color, TextAnchor::MiddleRight, true},
               "UI_Order_Bonus");
  bonus->gameObject().SetActive(false);
  orders.reward_BonusItemSlot = bonus;

  const float buttonTop = kOrderRect.height - 76.0f;
  // Three buttons with two gaps of 10 share the inner width: (440 - 20) / 3 = 140. They start at
  // 40, 190 and 340, and the last ends at 480, on the right margin.
  const float buttonWidth = (inner - 20.0f) / 3.0f;
  ui.MakeTextButton(kAcceptButton, window, {40.0f, buttonTop, buttonWidth, 52.0f},
                    "UI_Order_Accept", [&orders, kit] {
                      // The manager handles the order first and the window is hidden afterwards.
                      // The refuse button keeps the same sequence.
                      orders.AcceptButton();
                      kit->Hide();
                    });
  // Haggling leaves the order window open. It is hidden later by the haggling window's confirm
  // button, once a deal is made.
  ui.MakeTextButton(kHaggleButton, window, {50.0f + buttonWidth, buttonTop, buttonWidth, 52.0f},
                    "UI_Order_Haggle", [&orders] { orders.NegotiationButton(); });
  ui.MakeTextButton(kRefuseButton, window,
                    {60.0f + 2.0f * buttonWidth, buttonTop, buttonWidth, 52.0f}, "UI_Order_Refuse",
                    [&orders, kit] {
                      orders.RefuseButton(0);
                      kit->Hide();
                    });
  orders.window_Order = kit;
}

void OrderBuilder::BuildCompleteWindow(UiFactory& ui, GameObject* windows,
                                       OrderManager& orders) const {
  UIWindow* kit = ui.MakeWindow(kCompleteWindow, windows, kCompleteRect, "UI_Complete_Title",
                                kCloseComplete, kFrameBorder);
  GameObject* window = &kit->gameObject();
  orders.complete_ItemSlot = ui.MakeDisplaySlot(
      "CompleteItemSlot", window, {(kCompleteRect.width - 84.0f) * 0.5f, 72.0f, 84.0f, 84.0f});
  ui.MakeLabel("GradeCaption", window, {36.0f, 172.0f, 280.0f, 34.0f}, kCaption,
               "UI_Complete_Grade");
  orders.complete_Grade =
      ui.MakeLabel("CompleteGrade", window, {316.0f, 172.0f, 70.0f, 34.0f}, kValue);
  orders.complete_Enchant =
      MakePercent(ui, window, "CompleteEnchant", 212.0f, "UI_Complete_Enchant");
  orders.complete_RewardBonus =
      MakePercent(ui, window, "CompleteRewardBonus", 252.0f, "UI_Complete_Bonus");
  orders.complete_State = ui.MakeLabel("CompleteState", window,
                                       {36.0f, 300.0f, kCompleteRect.width - 72.0f, 40.0f}, kState);
  // This handler does not hide the window itself, unlike the accept and refuse buttons, so closing
  // is left to the manager, which holds the window as window_Complete.
  Button* complete = ui.MakeTextButton(
      kCompleteButton, window, {(kCompleteRect.width - 200.0f) * 0.5f, 370.0f, 200.0f, 56.0f},
      "UI_Complete_Button", [&orders] { orders.CompleteButton(); });
  orders.completeButton = &complete->gameObject();
  orders.window_Complete = kit;
}

// The question and the reply are two groups laid over the same area of one window, and they take
// turns: the question starts shown, the reply hidden. Keep them from being active together, or
// their texts and buttons overlap.
void OrderBuilder::BuildNegotiationWindow(UiFactory& ui, GameObject* windows,
                                          OrderManager& orders) const {
  UIWindow* kit = ui.MakeWindow(kNegotiationWindow, windows, kNegotiationRect, "UI_Nego_Title",
                                "Button_CloseNegotiation", kFrameBorder);
  GameObject* window = &kit->gameObject();
  const float width = kNegotiationRect.width;
  GameObject* contents = ui.MakeObject("NegotiationContents", window, {0.0f, 64.0f, width, 280.0f});
  ui.MakeLabel("Question", contents, {36.0f, 0.0f, width - 72.0f, 64.0f},
               {kLine.fontSize, kLine.color, TextAnchor::MiddleCenter, false}, "UI_Nego_Question");
  orders.negotiation =
      ui.MakeCoinDisplay(contents, {{50.0f, 84.0f}, 28.0f, 96.0f, 20, UiFactory::kInk});
  // Two equal buttons with a gap of 20 between margins of 36: (380 - 92) / 2 = 144, so they start
  // at 36 and 200. Index 0 belongs to the call with 3 and index 1 to the call with 5.
  orders.nego_Buttons[0] =
      ui.MakeTextButton(kAsk3Button, contents, {36.0f, 150.0f, (width - 92.0f) * 0.5f, 56.0f},
                        "UI_Nego_Ask3", [&orders] { orders.Negotiation(3); });
  orders.nego_Buttons[1] =
      ui.MakeTextButton(kAsk5Button, contents,
                        {56.0f + (width - 92.0f) * 0.5f, 150.0f, (width - 92.0f) * 0.5f, 56.0f},
                        "UI_Nego_Ask5", [&orders] { orders.Negotiation(5); });
  orders.contents = contents;

  GameObject* reply = ui.MakeObject("NegotiationReply", window, {0.0f, 64.0f, width, 280.0f});
  Image* box = ui.MakeSlicedImage("ReplyBox", reply, {30.0f, 0.0f, width - 60.0f, 140.0f},
                                  "art/ui/dialog_box", kBoxBorder);
  box->raycastTarget = false;
  orders.dialogText =
      ui.MakeLabel("ReplyText", &box->gameObject(), {34.0f, 28.0f, width - 128.0f, 84.0f},
                   {kLine.fontSize, kLine.color, TextAnchor::MiddleCenter, false});
  // After a yes the order is taken and both windows close; after a no the player may ask again
  // for what is left.
  ui.MakeTextButton(kNegotiationOk, reply, {(width - 160.0f) * 0.5f, 160.0f, 160.0f, 56.0f},
                    "UI_Common_Ok", [&orders, kit, contents, reply] {
                      // Has to run before the visibility test, because whether this window is
                      // still open afterwards is how the handler tells the two outcomes apart.
                      orders.ConfirmButton();
                      if (kit->IsVisible()) {
                        // Still open means the haggling goes on, so the window is turned back from
                        // the reply to the question.
                        reply->SetActive(false);
                        contents->SetActive(true);
                      } else if (orders.window_Order) {
                        orders.window_Order->Hide();
                      }
                    });
  reply->SetActive(false);
  orders.dialog = reply;
  orders.window_Negotiation = kit;
}

}  // namespace anvil
