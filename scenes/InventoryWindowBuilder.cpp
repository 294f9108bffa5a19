/*
 * Builds the inventory window: the stock component, the frame with its money row, the slot grids
 * with a tab for each, the trash can and the question asked before deleting. Build creates the
 * stock and puts it on the game manager first, because the helpers for the grids, the tabs and the
 * question all write into `game.inventory`. The grids then come before the tabs, which look them
 * up by name. Tabs past the first start locked, and their toggle, number and padlock are handed to
 * the vendor as well. The window and the question both start hidden.
 */
#include "scenes/InventoryWindowBuilder.h"

#include <array>
#include <string>

#include "core/DataController.h"
#include "core/GameConstants.h"
#include "core/GameManager.h"
#include "items/Assign.h"
#include "items/Inventory.h"
#include "items/ItemSlotManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/UIWindow.h"
#include "scenes/UiFactory.h"
#include "shop/VendorManager.h"

namespace anvil {

namespace {

// Leaves 14 units under the tab strip, which starts at 80 and is 56 high, so it ends at 136.
constexpr float kGridTop = 150.0f;
constexpr float kTabWidth = 140.0f;
constexpr float kTabHeight = 52.0f;
// Taken off on both sides of a slot, so a slot of 64 would hold an icon of 44.
constexpr float kIconInset = 10.0f;
constexpr int kGrids = kInventoryGrids;

constexpr const char* kTabOn = "art/ui/tab_active";
constexpr const char* kTabOff = "art/ui/tab_inactive";
constexpr Color kUnselectColor = {0.5f, 0.5f, 0.5f, 1.0f};

// Names a grid's container when BuildGrid makes it and finds it again in BuildTabs, so both have
// to go through here. Grids count from 1: grid 2 is "Grid_2".
std::string GridName(int grid) { return "Grid_" + std::to_string(grid); }

// A tab that is on shows its grid and lights up; one that goes off hides its grid.
void SwitchToggle(GameObject* grid, Image* tabImage, bool on) {
  grid->SetActive(on);
  tabImage->sprite = on ? kTabOn : kTabOff;
  tabImage->color = on ? Color::White() : kUnselectColor;
}

}  // namespace

void InventoryWindowBuilder::Build(UiFactory& ui, GameObject* canvas, GameManager& game,
                                   VendorManager& vendor) const {
  // The stock over the three grids sits on an object of its own that never hides.
  auto* inventory = canvas->scene().CreateObject("Inventory")->AddComponent<Inventory>();
  inventory->dataController = game.dataController;
  inventory->audio = game.services.audio;
  // Has to be set before any helper below runs, since they reach the stock through
  // `game.inventory` without checking it.
  game.inventory = inventory;

  GameObject* window =
      ui.MakeObject("InventoryWindow", canvas, {640.0f, 36.0f, kWidth, kHeight});
  auto* kit = window->AddComponent<UIWindow>();
  kit->fadeDuration = 0.15f;
  Image* frame = ui.MakeImage("Frame", window, {0.0f, 0.0f, kWidth, kHeight}, "art/ui/window_panel");
  frame->type = Image::Type::Sliced;
  frame->border = {40.0f, 40.0f, 40.0f, 40.0f};
  Text* title = ui.MakeText("Title", window, {40.0f, 20.0f, kWidth - 80.0f, 44.0f}, 30,
                            "UI_Inventory_Title", UiFactory::kInk);
  title->alignment = TextAnchor::MiddleCenter;
  title->bold = true;
  ui.MakeButton("Button_Close", window, {kWidth - 64.0f, 16.0f, 48.0f, 48.0f},
                "art/ui/button_close", {}, [kit] { kit->Hide(); });

  BuildMoney(ui, window, game);
  // The grids first, so each tab finds the grid it switches.
  BuildGrids(ui, window, game);
  BuildTabs(ui, window, game, vendor);

  Image* trash = ui.MakeImage(kTrash, window, {kWidth - 92.0f, kHeight - 84.0f, 64.0f, 64.0f},
                              "art/ui/trash_can");
  trash->gameObject().name = kTrash;
  // Parented to the canvas and not to the window, so hiding the window does not hide the question
  // with it.
  BuildDeleteConfirmation(ui, canvas, game);

  window->SetActive(false);
  game.window_Inventory = kit;
}

void InventoryWindowBuilder::BuildMoney(UiFactory& ui, GameObject* window,
                                        GameManager& game) const {
  // The order is a contract with the last line of this method: amounts 0, 1 and 2 go to
  // `game.money.inventory` as gold, silver and bronze. Swapping two pictures here would show the
  // amounts beside the wrong coins.
  const std::array<const char*, 3> coins = {"art/ui/coin_gold", "art/ui/coin_silver",
                                            "art/ui/coin_bronze"};
  std::array<Text*, 3> amounts{};
  for (std::size_t i = 0; i < coins.size(); ++i) {
    // Coins stand at 40, 170 and 300. Each amount starts 38 to the right of its coin and is 86
    // wide, so it ends 6 short of the next coin.
    const float x = 40.0f + static_cast<float>(i) * 130.0f;
    ui.MakeImage("Coin_" + std::to_string(i), window, {x, kHeight - 72.0f, 32.0f, 32.0f},
                 coins[i])
        ->raycastTarget = false;
    amounts[i] = ui.MakeText("Amount_" + std::to_string(i), window,
                             {x + 38.0f, kHeight - 74.0f, 86.0f, 36.0f}, 24, {},
                             UiFactory::kInk);
    amounts[i]->alignment = TextAnchor::MiddleLeft;
    amounts[i]->SetText("0");
  }
  game.money.inventory = {amounts[0], amounts[1], amounts[2]};
}

void InventoryWindowBuilder::BuildTabs(UiFactory& ui, GameObject* window, GameManager& game,
                                       VendorManager& vendor) const {
  GameObject* strip = ui.MakeObject("Tabs", window, {40.0f, 80.0f, kWidth - 80.0f, 56.0f});
  auto* group = strip->AddComponent<ToggleGroup>();
  for (int grid = 1; grid <= kGrids; ++grid) {
    // With a gap of 10 between tabs, the tabs of grids 1, 2 and 3 start at 0, 150 and 300.
    const float x = static_cast<float>(grid - 1) * (kTabWidth + 10.0f);
    GameObject* tab = ui.MakeObject("Tab_" + std::to_string(grid), strip,
                                    {x, 0.0f, kTabWidth, kTabHeight});
    tab->tag = std::string(kGridTabTagPrefix) + std::to_string(grid);
    auto* back = tab->AddComponent<Image>();
    auto* toggle = tab->AddComponent<Toggle>();
    toggle->targetGraphic = back;
    toggle->SetGroup(group);
    // Found by name, and SwitchToggle uses the result unchecked, so a grid missing from the window
    // would fail right here.
    GameObject* gridObject = window->FindChild(GridName(grid));
    // The first state is applied by hand because the toggle is then set without notifying its
    // listeners. The two calls must agree on the grid that starts on, or the lit tab and the
    // visible grid would differ until the next switch.
    SwitchToggle(gridObject, back, grid == 1);
    toggle->SetIsOnWithoutNotify(grid == 1);
    toggle->onValueChanged.AddListener(
        [gridObject, back](bool on) { SwitchToggle(gridObject, back, on); });

    // The number mark: the tab's label, shown once the grid can be used.
    GameObject* number = ui.MakeObject("Number", tab, {0.0f, 0.0f, kTabWidth, kTabHeight});
    Text* label = ui.MakeText("Label", number, {0.0f, 0.0f, kTabWidth, kTabHeight}, 22,
                              "UI_Inventory_Tab_" + std::to_string(grid));
    label->alignment = TextAnchor::MiddleCenter;
    if (grid == 1) continue;
    // Grids 2 and 3 are bought at the vendor; until then their tabs stay shut and locked.
    const auto extra = static_cast<std::size_t>(grid - 2);
    // Centred on the tab: (140 - 36) / 2 = 52 from the left, and 8 above and below in a height of
    // 52.
    Image* lock = ui.MakeImage("Lock", tab, {(kTabWidth - 36.0f) * 0.5f, 8.0f, 36.0f, 36.0f},
                               "art/ui/padlock");
    lock->raycastTarget = false;
    // The number and the padlock share the same spot, so only one of them is shown at a time.
    number->SetActive(false);
    toggle->interactable = false;
    // The stock and the vendor point at the same toggle and number, so a change made through
    // either is seen by both. Index 0 is grid 2 and index 1 is grid 3; the first grid has no entry
    // because it is never locked.
    game.inventory->tabs[extra] = toggle;
    game.inventory->gridMarks[extra] = number;
    vendor.inventory_Button[extra] = toggle;
    vendor.inventory_Lock[extra] = &lock->gameObject();
    vendor.inventory_Num[extra] = number;
  }
}

void InventoryWindowBuilder::BuildGrids(UiFactory& ui, GameObject* window,
                                        GameManager& game) const {
  for (int grid = 1; grid <= kGrids; ++grid) {
    // Grids count from 1 but the array from 0, so grid 1 lands at index 0.
    game.inventory->grids[static_cast<std::size_t>(grid - 1)] = BuildGrid(ui, window, game, grid);
  }
}

Assign* InventoryWindowBuilder::BuildGrid(UiFactory& ui, GameObject* window, GameManager& game,
                                          int grid) const {
  // The distance from one slot's edge to the next. The width and height below take one gap off
  // again because nothing follows the last column or row: 5 columns of 64 with a gap of 6 give 5 *
  // 70 - 6 = 344.
  const float step = values_.inventory.slotSize + values_.inventory.slotGap;
  const float width =
      static_cast<float>(values_.inventory.columns) * step - values_.inventory.slotGap;
  const float height =
      static_cast<float>(values_.inventory.rows) * step - values_.inventory.slotGap;
  GameObject* container =
      ui.MakeObject(GridName(grid), window, {(kWidth - width) * 0.5f, kGridTop, width, height});
  const int count = values_.inventory.columns * values_.inventory.rows;
  for (int index = 0; index < count; ++index) BuildSlot(ui, container, grid, index);

  auto* assign = container->AddComponent<Assign>();
  assign->gameManager = &game;
  assign->m_Container = container;
  assign->gridNum = GridBase(grid);
  // Called only after the slots are children of the container and `m_Container` points at it; a
  // slot added later would need collecting again.
  assign->CollectSlots();
  return assign;
}

ItemSlotManager* InventoryWindowBuilder::BuildSlot(UiFactory& ui, GameObject* container,
                                                   int grid, int index) const {
  const float step = values_.inventory.slotSize + values_.inventory.slotGap;
  // Slots fill row by row. With 5 columns and a step of 70, index 7 is column 2 of row 1, at x 140
  // and y 70. The division for y must stay in whole numbers, or the slots would slant down along a
  // row.
  const float x = static_cast<float>(index % values_.inventory.columns) * step;
  const float y = static_cast<float>(index / values_.inventory.columns) * step;
  const float size = values_.inventory.slotSize;
  Image* back = ui.MakeImage("Slot_" + std::to_string(grid) + "_" + std::to_string(index),
                             container, {x, y, size, size}, "art/ui/slot_empty");
  GameObject* object = &back->gameObject();

  Image* icon = ui.MakeImage("Icon", object,
                             {kIconInset, kIconInset, size - 2 * kIconInset, size - 2 * kIconInset},
                             {});
  icon->raycastTarget = false;
  icon->preserveAspect = true;
  // A new slot is empty, so its icon, rarity frame and amount all start switched off and only the
  // background shows.
  icon->SetEnabled(false);
  Image* rarity = ui.MakeImage("Rarity", object, {0.0f, 0.0f, size, size}, {});
  // The frame covers the whole slot, so it must not take the pointer; like the icon, it lets it
  // through to the background.
  rarity->raycastTarget = false;
  rarity->SetEnabled(false);
  Text* amount = ui.MakeText("Amount", object, {4.0f, size - 30.0f, size - 10.0f, 26.0f}, 18);
  amount->alignment = TextAnchor::LowerRight;
  amount->bold = true;
  amount->SetEnabled(false);

  // Sits on the background's own object, the one that takes the pointer, and gets the parts it
  // draws with. They are children of that object and go with it.
  auto* slot = object->AddComponent<ItemSlotManager>();
  slot->targetGraphic = back;
  slot->iconImage = icon;
  slot->rarityFrame = rarity;
  slot->amount_Text = amount;
  return slot;
}

void InventoryWindowBuilder::BuildDeleteConfirmation(UiFactory& ui, GameObject* canvas,
                                                     GameManager& game) const {
  GameObject* confirm =
      ui.MakeObject(kDeleteConfirmation, canvas, {390.0f, 230.0f, 500.0f, 220.0f});
  Image* back = ui.MakeImage("Back", confirm, {0.0f, 0.0f, 500.0f, 220.0f}, "art/ui/dialog_box");
  back->type = Image::Type::Sliced;
  back->border = {28.0f, 28.0f, 28.0f, 28.0f};
  Text* question = ui.MakeText("Question", confirm, {30.0f, 24.0f, 440.0f, 100.0f}, 24,
                               "UI_Inventory_DeleteConfirm");
  question->alignment = TextAnchor::MiddleCenter;
  // Yes leaves everything to the game manager, held by reference, so the manager has to outlive
  // the button. No only hides the question and touches no item.
  ui.MakeButton(kDeleteYes, confirm, {60.0f, 146.0f, 170.0f, 52.0f},
                "art/ui/button_wood_normal", "UI_Inventory_DeleteYes",
                [&game] { game.DeleteItem(); });
  ui.MakeButton(kDeleteNo, confirm, {270.0f, 146.0f, 170.0f, 52.0f},
                "art/ui/button_wood_normal", "UI_Inventory_DeleteNo",
                [confirm] { confirm->SetActive(false); });
  confirm->SetActive(false);
  game.inventory->deleteConfirmation = confirm;
}

}  // namespace anvil
