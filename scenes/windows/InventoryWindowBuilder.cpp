/*
 * Builds the inventory window with its grids, tabs, trash can and coin display, and hands the
 * parts to the game manager and the inventory. Build makes the inventory first, because the grids
 * and tabs are stored in it through game.inventory, then the grids, then the tabs that look them
 * up by name. Listeners on the window's show and hide events place it and clear the HUD buttons
 * beneath it. The placement function is shared with the caller through Built.
 */
#include "scenes/windows/InventoryWindowBuilder.h"

#include <memory>
#include <string>
#include <vector>

#include "core/GameConstants.h"
#include "core/GameManager.h"
#include "core/InventoryButton.h"
#include "items/Assign.h"
#include "items/Inventory.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIWindow.h"
#include "scenes/hud/HudBuilder.h"

namespace anvil {

namespace {

constexpr float kFrameBorder = 40.0f;
constexpr float kGridTop = 150.0f;
constexpr Rect kTabStrip{40.0f, 80.0f, InventoryWindowBuilder::kWidth - 80.0f, 56.0f};
constexpr float kTabWidth = 140.0f;
constexpr float kTabHeight = 52.0f;
constexpr float kTabGap = 10.0f;
constexpr UiFactory::CoinRow kMoney{
    {40.0f, InventoryWindowBuilder::kHeight - 72.0f}, 32.0f, 130.0f, 24, UiFactory::kInk};
constexpr Rect kTrashRect{InventoryWindowBuilder::kWidth - 92.0f,
                          InventoryWindowBuilder::kHeight - 84.0f, 64.0f, 64.0f};

// A locked tab says where it is opened.
constexpr const char* kLockedTabHint = "UI_Desk_LockedBagHint";

// BuildGrids names the grids with this and BuildTabs finds them by it, so both must keep using the
// same form.
std::string GridName(int grid) { return "Grid_" + std::to_string(grid); }

}  // namespace

InventoryWindowBuilder::Built InventoryWindowBuilder::Build(UiFactory& ui, GameObject* canvas,
                                                            GameManager& game) const {
  // The stock over the three grids sits on an object of its own that never hides.
  auto* inventory = canvas->scene().CreateObject("Inventory")->AddComponent<Inventory>();
  inventory->dataController = game.dataController;
  inventory->audio = game.services.audio;
  // Must be set before BuildGrids and BuildTabs, which both write through game.inventory.
  game.inventory = inventory;

  UIWindow* kit =
      ui.MakeWindow(kWindow, canvas, kHomeRect, "UI_Inventory_Title", "Button_Close", kFrameBorder);
  GameObject* window = &kit->gameObject();
  game.money.inventory = ui.MakeCoinDisplay(window, kMoney);
  // The grids first, so each tab finds the grid it switches.
  BuildGrids(ui, window, game);
  Built built;
  BuildTabs(ui, window, game, built);
  ui.MakeImage(kTrash, window, kTrashRect, "art/ui/trash_can");
  game.window_Inventory = kit;
  // The caller and the show listener hold the same function object. Assigning another function
  // through built.placement therefore moves the window from its next opening on, without a new
  // listener.
  built.placement = std::make_shared<std::function<Rect()>>([] { return kHomeRect; });
  PlaceAndHideCoveredHudButtons(*kit, built.placement);
  return built;
}

// Each time the window opens it goes where its placement says; any button of the HUD it
// covers there steps away while it is open, so no button is ever half-hidden.
void InventoryWindowBuilder::PlaceAndHideCoveredHudButtons(
    UIWindow& kit, std::shared_ptr<std::function<Rect()>> placement) {
  // Only what the window hid comes back: a button the game has hidden meanwhile stays hidden.
  auto hidden = std::make_shared<std::vector<GameObject*>>();
  kit.onShow.AddListener([&kit, placement, hidden] {
    const Rect now = kit.gameObject().WorldRect();
    const Rect wanted = (*placement)();
    Transform& place = kit.gameObject().transform;
    // Adds only the difference between the two world positions, as localPosition is relative to
    // the parent: from x 100 to a wanted 160 it grows by 60. The wanted width and height are not
    // used.
    place.localPosition.x += wanted.x - now.x;
    place.localPosition.y += wanted.y - now.y;
    const GameObject* hud = kit.scene().Find(HudBuilder::kCanvas);
    if (!hud) return;
    // Measured again after the move, since the overlap has to be tested where the window now
    // stands and not where it was.
    const Rect window = kit.gameObject().WorldRect();
    for (Button* button : hud->GetComponentsInChildren<Button>()) {
      GameObject* object = &button->gameObject();
      // A button that is already off is not recorded, so closing the window does not switch it on.
      if (!object->activeSelf() || !object->WorldRect().Overlaps(window)) continue;
      object->SetActive(false);
      hidden->push_back(object);
    }
  });
  kit.onHide.AddListener([hidden] {
    for (GameObject* object : *hidden) object->SetActive(true);
    // Without this, a later closing would switch on buttons from earlier openings, even ones the
    // game has hidden since.
    hidden->clear();
  });
}

// Hiding and showing runs both listeners: the old place gets its buttons back, then the window
// moves and covers new ones. The rect only decides whether this is needed; the new place comes
// from the placement function, which must already return it. A closed window is left alone, as its
// next opening places it anyway.
void InventoryWindowBuilder::ReopenUnlessAt(UIWindow& kit, const Rect& rect) {
  const Rect now = kit.gameObject().WorldRect();
  if (!kit.IsVisible() || (now.x == rect.x && now.y == rect.y)) return;
  kit.Hide();
  kit.Show();
}

void InventoryWindowBuilder::BuildTabs(UiFactory& ui, GameObject* window, GameManager& game,
                                       Built& built) const {
  ToggleGroup* strip = ui.MakeTabStrip("Tabs", window, kTabStrip);
  for (int grid = 1; grid <= kInventoryGrids; ++grid) {
    // Tabs stand 150 apart, 140 of tab and 10 of gap: x is 0, 150 and 300 for grids 1, 2 and 3.
    const float x = static_cast<float>(grid - 1) * (kTabWidth + kTabGap);
    GameObject* gridObject = window->FindChild(GridName(grid));
    // Grids 2 and 3 are bought at the vendor; until then their tabs stay shut and locked.
    const bool extra = grid > 1;
    const UiFactory::Tab tab = ui.MakeTab(
        "Tab_" + std::to_string(grid), *strip, {x, 0.0f, kTabWidth, kTabHeight},
        "UI_Inventory_Tab_" + std::to_string(grid), grid == 1, extra, {}, kLockedTabHint);
    auto* helper = tab.toggle->gameObject().AddComponent<InventoryButton>();
    helper->slotGrid = gridObject;
    helper->buttonImage = tab.back;
    helper->toggle = tab.toggle;
    // The listener below hears only later changes, so the starting state is passed on once by
    // hand.
    helper->SwitchToggle(tab.toggle->isOn());
    tab.toggle->onValueChanged.AddListener([helper](bool on) { helper->SwitchToggle(on); });
    tab.toggle->gameObject().tag = std::string(kGridTabTagPrefix) + std::to_string(grid);
    if (!extra) continue;
    // The arrays of extra tabs leave out grid 1, so grid 2 goes to index 0 and grid 3 to index 1.
    const auto at = static_cast<std::size_t>(grid - 2);
    game.inventory->tabs[at] = tab.toggle;
    game.inventory->gridMarks[at] = tab.number;
    built.extraTabs[at] = tab;
  }
}

void InventoryWindowBuilder::BuildGrids(UiFactory& ui, GameObject* window,
                                        GameManager& game) const {
  const UiFactory::GridShape shape{values_.columns, values_.rows, values_.slotSize,
                                   values_.slotGap};
  // Centres the grids across the window. They all get the same corner and so lie on top of one
  // another, with the tabs choosing between them.
  const float left = (kWidth - shape.Size().x) * 0.5f;
  for (int grid = 1; grid <= kInventoryGrids; ++grid) {
    Assign* assign = ui.MakeGrid(GridName(grid), window, {left, kGridTop}, shape,
                                 "Slot_" + std::to_string(grid) + "_", GridBase(grid));
    assign->gameManager = &game;
    // Unlike the extra tabs, the grids array includes the first grid, so grid 1 is at index 0.
    game.inventory->grids[static_cast<std::size_t>(grid - 1)] = assign;
  }
}

}  // namespace anvil
