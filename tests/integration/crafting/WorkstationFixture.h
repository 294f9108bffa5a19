#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "crafting/Workstation.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"
#include "scenes/hud/HudBuilder.h"
#include "scenes/stations/WorkstationBuilder.h"
#include "tests/integration/items/InventoryFixture.h"

namespace anvil {

// The game scene at the workstation's station with its window open, and what a player reads
// there: the recipe list, the material rows, the value, the making screen and the result.
class WorkstationFixture : public InventoryFixture {
 protected:
  using Built = WorkstationBuilder;
  static constexpr int kShortsword = 101;  // copper shortsword: 2 copper ingot, 1 leather straps
  static constexpr int kCopperIngot = 308;
  static constexpr int kLeatherStraps = 42;

  // A level-1 record holding `ingots` copper ingots and `straps` leather straps.
  static PlayerData RecordWith(int ingots, int straps) {
    PlayerData data;
    if (ingots > 0) data.item.emplace_back(kCopperIngot, ingots, 0, 0, 100);
    if (straps > 0) data.item.emplace_back(kLeatherStraps, straps, 0, 0, 101);
    return data;
  }

  // Starts the game on `stored`, walks left from the counters to the workstation and opens it.
  void OpenWorkstationWith(const PlayerData& stored) {
    StoreRecord(stored);
    StartGame();
    TextString::Shared(localization).SetString();
    Click(HudBuilder::kLeftButton);
    Run(1.0f);
    ASSERT_TRUE(Shown(Built::kOpenButton)) << "the station offers its workbench";
    Click(Built::kOpenButton);
    Run(0.3f);
    ASSERT_TRUE(WorkstationOpen());
  }

  Workstation& workstation() const { return *game().workstation; }
  bool WorkstationOpen() const {
    const GameObject* window = scene().Find(Built::kWindow);
    return window && window->GetComponent<UIWindow>()->IsVisible();
  }
  bool Shown(const std::string& name) const {
    const GameObject* object = scene().Find(name);
    return object && object->activeInHierarchy();
  }
  std::string TextOf(const std::string& name) const {
    return Object(name).GetComponent<Text>()->text();
  }
  // A text of material row `row` (1 to 3): "Name", "Have" or "Need".
  std::string RowText(int row, const char* part) const {
    GameObject* text = Object(Built::kMaterialRow + std::to_string(row)).FindChild(part);
    return text ? text->GetComponent<Text>()->text() : std::string("(none)");
  }

  void PressKey(KeyCode key) {
    session->engine().input().PressKey(key);
    Run(0.05f);
    session->engine().input().ReleaseKey(key);
    Run(0.05f);
  }

  void PickKind(int id) { Click(Built::kKindButton + std::to_string(id)); }
  void PickRecipe(int slot) { Click(Built::kRecipeSlot + std::to_string(slot)); }

  // How many pieces of an item the record holds, of one grade.
  int RecordPieces(int id, int grade) const {
    int pieces = 0;
    for (const ItemList& entry : record().item) {
      if (entry.itemID == id && entry.itemGrade == grade) pieces += entry.itemAmount;
    }
    return pieces;
  }
  int RecordAmount(int id) const {
    int amount = 0;
    for (const ItemList& entry : record().item) {
      if (entry.itemID == id) amount += entry.itemAmount;
    }
    return amount;
  }
  // The grades of the pieces of an item the inventory slots show, in ascending order.
  std::vector<int> PieceGrades(int id) const {
    std::vector<int> grades;
    for (int grid = 1; grid <= kInventoryGrids; ++grid) {
      for (ItemSlotManager* slot : Grid(grid).slots) {
        if (slot->GetInfo() && slot->GetInfo()->ID == id) grades.push_back(slot->grade);
      }
    }
    std::sort(grades.begin(), grades.end());
    return grades;
  }
  // How many pieces of an item the inventory grids show.
  int GridAmount(int id) const {
    int amount = 0;
    for (int grid = 1; grid <= kInventoryGrids; ++grid) {
      for (ItemSlotManager* slot : Grid(grid).slots) {
        if (slot->GetInfo() && slot->GetInfo()->ID == id) amount += slot->item_Amount;
      }
    }
    return amount;
  }
  // The inventory slot showing the made piece, or none.
  ItemSlotManager* SlotOfPiece(int id) const {
    for (int grid = 1; grid <= kInventoryGrids; ++grid) {
      for (ItemSlotManager* slot : Grid(grid).slots) {
        if (slot->GetInfo() && slot->GetInfo()->ID == id) return slot;
      }
    }
    return nullptr;
  }
};

}  // namespace anvil
