#include "scenes/InventoryWindowBuilder.h"

#include <array>
#include <string>

#include "core/GameManager.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/UIWindow.h"
#include "scenes/UiFactory.h"

namespace anvil {

namespace {

constexpr float kGridTop = 150.0f;

}  // namespace

void InventoryWindowBuilder::Build(UiFactory& ui, GameObject* canvas, GameManager& game) const {
  GameObject* window =
      ui.MakeObject("InventoryWindow", canvas, {640.0f, 96.0f, kWidth, kHeight});
  auto* kit = window->AddComponent<UIWindow>();
  kit->fadeDuration = 0.15f;
  Image* frame = ui.MakeImage("Frame", window, {0.0f, 0.0f, kWidth, kHeight}, "art/ui/window_frame");
  frame->type = Image::Type::Sliced;
  frame->border = {40.0f, 40.0f, 40.0f, 40.0f};
  Text* title = ui.MakeText("Title", window, {40.0f, 20.0f, kWidth - 80.0f, 44.0f}, 30,
                            "UI_Inventory_Title");
  title->alignment = TextAnchor::MiddleCenter;
  title->bold = true;
  ui.MakeButton("Button_Close", window, {kWidth - 64.0f, 16.0f, 48.0f, 48.0f},
                "art/ui/button_close", {}, [kit] { kit->Hide(); });

  BuildMoney(ui, window, game);
  BuildTabs(ui, window, game);
  BuildGrids(ui, window, game);

  Image* trash = ui.MakeImage("Trash", window, {kWidth - 92.0f, kHeight - 84.0f, 64.0f, 64.0f},
                              "art/ui/trash_can");
  trash->gameObject().name = "Trash";
  BuildDeleteConfirmation(ui, canvas, game);

  window->SetActive(false);
  game.window_Inventory = kit;
}

void InventoryWindowBuilder::BuildMoney(UiFactory& ui, GameObject* window,
                                        GameManager& game) const {
  const std::array<const char*, 3> coins = {"art/ui/coin_gold", "art/ui/coin_silver",
                                            "art/ui/coin_bronze"};
  std::array<Text*, 3> amounts{};
  for (std::size_t i = 0; i < coins.size(); ++i) {
    const float x = 40.0f + static_cast<float>(i) * 130.0f;
    ui.MakeImage("Coin_" + std::to_string(i), window, {x, kHeight - 72.0f, 32.0f, 32.0f},
                 coins[i])
        ->raycastTarget = false;
    amounts[i] = ui.MakeText("Amount_" + std::to_string(i), window,
                             {x + 38.0f, kHeight - 74.0f, 86.0f, 36.0f}, 24);
    amounts[i]->alignment = TextAnchor::MiddleLeft;
    amounts[i]->SetText("0");
  }
  game.inventory_Gold = amounts[0];
  game.inventory_Silver = amounts[1];
  game.inventory_Bronze = amounts[2];
}

void InventoryWindowBuilder::BuildTabs(UiFactory& ui, GameObject* window,
                                       GameManager& game) const {
  GameObject* strip = ui.MakeObject("Tabs", window, {40.0f, 80.0f, kWidth - 80.0f, 56.0f});
  auto* group = strip->AddComponent<ToggleGroup>();
  for (int grid = 1; grid <= 3; ++grid) {
    const float x = static_cast<float>(grid - 1) * 150.0f;
    GameObject* tab = ui.MakeObject("Tab_" + std::to_string(grid), strip, {x, 0.0f, 140.0f, 52.0f});
    tab->tag = "InventorySlots_" + std::to_string(grid);
    auto* back = tab->AddComponent<Image>();
    back->sprite = "art/ui/tab";
    auto* toggle = tab->AddComponent<Toggle>();
    toggle->targetGraphic = back;
    toggle->SetGroup(group);
    toggle->SetIsOnWithoutNotify(grid == 1);
    Text* label = ui.MakeText("Label", tab, {0.0f, 0.0f, 140.0f, 52.0f}, 22,
                              "UI_Inventory_Tab_" + std::to_string(grid));
    label->alignment = TextAnchor::MiddleCenter;
    if (grid > 1) {
      // Grids 2 and 3 are bought at the vendor; until then their tabs stay shut.
      toggle->interactable = false;
      game.slotToggle[static_cast<std::size_t>(grid - 2)] = toggle;
    }
  }
}

void InventoryWindowBuilder::BuildGrids(UiFactory& ui, GameObject* window,
                                        GameManager& /*game*/) const {
  const float width = static_cast<float>(values_.inventoryColumns) *
                          (values_.slotSize + values_.slotGap) - values_.slotGap;
  const float height = static_cast<float>(values_.inventoryRows) *
                           (values_.slotSize + values_.slotGap) - values_.slotGap;
  for (int grid = 1; grid <= 3; ++grid) {
    GameObject* container = ui.MakeObject("Grid_" + std::to_string(grid), window,
                                          {(kWidth - width) * 0.5f, kGridTop, width, height});
    container->SetActive(grid == 1);
  }
}

void InventoryWindowBuilder::BuildDeleteConfirmation(UiFactory& ui, GameObject* canvas,
                                                     GameManager& game) const {
  GameObject* confirm = ui.MakeObject("DeleteConfirmation", canvas, {390.0f, 230.0f, 500.0f, 220.0f});
  Image* back = ui.MakeImage("Back", confirm, {0.0f, 0.0f, 500.0f, 220.0f}, "art/ui/dialog_box");
  back->type = Image::Type::Sliced;
  back->border = {28.0f, 28.0f, 28.0f, 28.0f};
  Text* question = ui.MakeText("Question", confirm, {30.0f, 24.0f, 440.0f, 100.0f}, 24,
                               "UI_Inventory_DeleteConfirm");
  question->alignment = TextAnchor::MiddleCenter;
  ui.MakeButton("Button_DeleteYes", confirm, {60.0f, 146.0f, 170.0f, 52.0f}, "art/ui/button_normal",
                "UI_Inventory_DeleteYes", [&game] { game.DeleteItem(); });
  ui.MakeButton("Button_DeleteNo", confirm, {270.0f, 146.0f, 170.0f, 52.0f},
                "art/ui/button_normal", "UI_Inventory_DeleteNo",
                [confirm] { confirm->SetActive(false); });
  confirm->SetActive(false);
  game.noti_Delete = confirm;
}

}  // namespace anvil
