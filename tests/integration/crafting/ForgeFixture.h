#pragma once

#include <string>

#include "crafting/SelectMaterialPanel.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "progression/SkillManager.h"
#include "scenes/hud/HudBuilder.h"
#include "scenes/windows/MaterialPanelBuilder.h"
#include "tests/integration/items/InventoryFixture.h"

namespace anvil {

// The game scene with the camera at one of the crafting stations, and what a player does and
// sees there: the shared material panel and its slot, the station's buttons, the Space key,
// the result window, and the goods in the inventory and the record.
class ForgeFixture : public InventoryFixture {
 protected:
  using Panel = MaterialPanelBuilder;

  // Starts the game on `stored` and walks the camera to the station of that name.
  void StartAt(const std::string& station, const PlayerData& stored) {
    StoreRecord(stored);
    StartGame();
    TextString::Shared(localization).SetString();
    GoTo(station);
  }

  void GoTo(const std::string& station) {
    const std::string marker = "CameraPosition_" + station;
    for (int step = 0; step < 12 && StationName() != marker; ++step) {
      Click(HudBuilder::kRightButton);
    }
    ASSERT_EQ(StationName(), marker);
    Run(1.0f);
  }
  std::string StationName() const {
    return game().cameraPosition.at(static_cast<std::size_t>(game().positionNum))->name;
  }

  // A key pressed and let go, as a player taps it.
  void Tap(KeyCode key) {
    session->engine().input().PressKey(key);
    Run(1.0f / 60.0f);
    session->engine().input().ReleaseKey(key);
    Run(1.0f / 60.0f);
  }

  SelectMaterialPanel& MaterialPanel() const {
    return *scene().FindObjectOfType<SelectMaterialPanel>();
  }
  ItemSlotManager& PanelSlot() const { return *MaterialPanel().itemSlot; }
  bool PanelOpen() const { return MaterialPanel().IsOpen(); }
  bool ResultShown() const {
    const GameObject* window = scene().Find(Panel::kResultWindow);
    return window && window->GetComponent<UIWindow>()->IsVisible();
  }
  ItemSlotManager& ResultSlot(int n) const {
    return *Object("ResultSlot_" + std::to_string(n)).GetComponent<ItemSlotManager>();
  }
  Button& ButtonNamed(const std::string& name) const {
    return *Object(name).GetComponent<Button>();
  }
  bool Shown(const std::string& name) const {
    const GameObject* object = scene().Find(name);
    return object && object->activeInHierarchy();
  }

  // How many pieces of an item the record holds, over all its entries.
  int InRecord(int id) const { return CountIn(record(), id); }
  static int CountIn(const PlayerData& data, int id) {
    int count = 0;
    for (const ItemList& entry : data.item) {
      if (entry.itemID == id) count += entry.itemAmount;
    }
    return count;
  }
  // How many pieces of an item the inventory grids show, over all their slots.
  int InGrids(int id) const {
    int count = 0;
    for (int grid = 1; grid <= 3; ++grid) {
      for (const ItemSlotManager* slot : Grid(grid).slots) {
        if (slot->GetInfo() && slot->GetInfo()->ID == id) count += slot->item_Amount;
      }
    }
    return count;
  }
  // And how many the held list counts.
  int Held(int id) const { return Item(id)->amount; }

  // Saves, ends the run and starts it again on the saved record.
  void Restart() {
    game().Save();
    Run(0.5f);
    StopGame();
    StartGame();
  }
};

}  // namespace anvil
