/*
 * Assembles the shop scene by running one builder after another and handing on what the earlier
 * ones return. The game manager comes first and goes to most of the later builders. The HUD
 * object, the window canvas and the shop floor's result are kept in locals for the parts that are
 * seated on them, and the forge's material panel is shared by the furnace, the anvil and the
 * chopping block. The order therefore carries both the dependencies between the parts and, on the
 * shared window canvas, which part shows in front.
 */
#include "scenes/GameSceneBuilder.h"

#include "core/GameManager.h"
#include "crafting/SelectMaterialPanel.h"
#include "crafting/Workstation.h"
#include "platform/scene/Scene.h"
#include "scenes/CanvasOrder.h"
#include "scenes/GameManagerBuilder.h"
#include "scenes/UiFactory.h"
#include "scenes/features/AdventureBuilder.h"
#include "scenes/features/AdventureRunBuilder.h"
#include "scenes/features/OrderBuilder.h"
#include "scenes/features/TutorialBuilder.h"
#include "scenes/features/VendorBuilder.h"
#include "scenes/features/VisitorBuilder.h"
#include "scenes/features/WorldMapBuilder.h"
#include "scenes/hud/GameServicesButtonsBuilder.h"
#include "scenes/hud/HudClearance.h"
#include "scenes/hud/LevelHudBuilder.h"
#include "scenes/stations/AnvilBuilder.h"
#include "scenes/stations/ChoppingBlockBuilder.h"
#include "scenes/stations/EnchantingTableBuilder.h"
#include "scenes/stations/FurnaceBuilder.h"
#include "scenes/stations/GrindingWheelBuilder.h"
#include "scenes/stations/RouletteBuilder.h"
#include "scenes/stations/SceneLifeBuilder.h"
#include "scenes/stations/ShopFloorBuilder.h"
#include "scenes/stations/StreetBuilder.h"
#include "scenes/stations/WorkstationBuilder.h"
#include "scenes/windows/DeleteConfirmationBuilder.h"
#include "scenes/windows/InventoryWindowBuilder.h"
#include "scenes/windows/MaterialPanelBuilder.h"
#include "scenes/windows/NotificationBoxBuilder.h"
#include "scenes/windows/OptionsWindowBuilder.h"
#include "scenes/windows/OverlayBuilder.h"
#include "scenes/windows/QuestWindowBuilder.h"
#include "scenes/windows/SaveWaitNoticeBuilder.h"
#include "scenes/windows/ShopListBuilder.h"
#include "scenes/windows/SkillWindowBuilder.h"
#include "scenes/windows/TooltipBuilder.h"

namespace anvil {

void GameSceneBuilder::Build(Scene& scene) const {
  UiFactory ui(scene);
  Localization* const texts = services_.localization;
  GameManager& game = GameManagerBuilder(services_, values_.shop).Build(scene);
  // Kept for the grinding wheel, the enchanting table and the roulette, which are built against
  // the floor's result further down.
  const ShopFloorBuilder::Built floor = ShopFloorBuilder(values_.shop, props_).Build(scene, game);
  SceneLifeBuilder(values_.life).Build(scene);
  GameObject* hud = HudBuilder(values_.shop, texts).Build(ui, game);
  GameServicesButtonsBuilder().Build(ui, game);
  AdventureBuilder(values_.adventure).Build(ui, hud, game);
  LevelHudBuilder(values_.level).Build(ui, hud, game);
  StreetBuilder(values_.street).Build(ui, game);
  // One canvas shared by all the windows and dialogs built below with `windows`. Its order of 10
  // puts it over the HUD (0) and the stations' controls (5), but under the amount choosers (15)
  // and the tutorial (17).
  GameObject* windows = ui.MakeCanvas(kWindowCanvas, CanvasOrder::kWindows, texts);
  WorldMapBuilder(values_.adventure).Build(ui, windows, game);
  WorkstationBuilder(values_.workstation, values_.shop).Build(ui, windows, game);
  const auto inventory = InventoryWindowBuilder(values_.inventory).Build(ui, windows, game);
  GrindingWheelBuilder(values_.grinding, texts).Build(ui, floor, game);
  EnchantingTableBuilder(values_.enchanting, texts).Build(ui, windows, floor, game);
  RouletteBuilder(values_.roulette, texts).Build(ui, windows, floor, game);
  // The windows come first: the dialogs and the notification box show in front of them.
  SkillWindowBuilder(values_.skills, texts).Build(ui, windows, hud, game);
  QuestWindowBuilder().Build(ui, windows, hud, game);
  AdventureRunBuilder(values_.adventure).Build(ui, windows, game);
  // The result carries the panel, the result window and its two slots. The furnace takes the panel
  // alone; the anvil and the chopping block take all of them, so those two stations share one
  // result window and a change to it shows at both.
  const auto forge = MaterialPanelBuilder(values_.forge.warningColor).Build(ui, windows, game);
  FurnaceBuilder(values_.forge, texts).Build(ui, game, *forge.panel);
  // A stack dropped into the melt slot is counted out with the workstation's chooser.
  if (Workstation* workstation = game.workstation) {
    // The callback holds the workstation's pointer itself, so a workstation put on the game
    // manager later would not be picked up here. Without a workstation the panel keeps the chooser
    // it was built with.
    forge.panel->amountChooser = [workstation](ItemSlotManager& source, ItemSlotManager& target) {
      workstation->ChooseMaterialFor(source, target);
    };
  }
  AnvilBuilder(values_.forge, texts)
      .Build(ui, game, *forge.panel, forge.resultWindow, forge.resultSlots[0],
             forge.resultSlots[1]);
  ChoppingBlockBuilder(values_.forge, texts)
      .Build(ui, game, *forge.panel, forge.resultWindow, forge.resultSlots[0],
             forge.resultSlots[1]);
  DeleteConfirmationBuilder().Build(ui, windows, game);
  NotificationBoxBuilder().Build(ui, windows, game);
  // Needs the inventory window's result from above, so the inventory has to be built before the
  // vendor.
  VendorBuilder(values_.vendor).Build(ui, windows, game, inventory);
  OrderBuilder(values_.orders).Build(ui, hud, windows, game);
  VisitorBuilder(values_.visitors, texts).Build(ui, hud, game);
  ShopListBuilder(values_.shopList, texts).Build(ui, game);
  OptionsWindowBuilder(services_).Build(ui, game);
  SaveWaitNoticeBuilder(texts).Build(ui);
  OverlayBuilder(services_).Build(ui);
  TooltipBuilder(texts).Build(ui, game);
  // Given the whole scene besides the factory, and run after the HUD, the vendor, the orders and
  // the visitors, so the controls those builders make already exist by then.
  TutorialBuilder(values_.tutorial).Build(ui, scene, game);
  // Last, once every window and HUD button is there.
  HudClearance::KeepEveryWindowClear(scene);
}

}  // namespace anvil
