/*
 * Builds a small playable world in memory for item tests, so they can drive slots, grids,
 * inventory and windows without the shipped content. The constructor fills the catalogue and the
 * string table, puts the save controller and item database in the persistent scene, then registers
 * and loads the scene "Items". Loading runs BuildScene, which creates the canvases, event system,
 * game manager and inventory, links them to the objects made earlier and stores pointers to them.
 * Derived fixtures can therefore use those pointers as soon as this constructor has finished.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/DataController.h"
#include "core/GameManager.h"
#include "core/TextString.h"
#include "items/Assign.h"
#include "items/Inventory.h"
#include "items/ItemDatabase.h"
#include "items/ItemSlotManager.h"
#include "items/catalogue/MA_ItemListsManager.h"
#include "platform/engine/Engine.h"
#include "platform/localization/Localization.h"
#include "platform/random/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/TooltipBox.h"
#include "platform/ui/UIWindow.h"
#include "scenes/UiFactory.h"
#include "scenes/windows/DeleteConfirmationBuilder.h"
#include "scenes/windows/NotificationBoxBuilder.h"

namespace anvil::items_test {

// A small catalogue of our own (six lists, the first three with a handful of entries), the
// save controller and the item database in the persistent scene, and a loaded UI scene with a
// canvas, the top canvas, the tooltip, a game manager with its notification box and its
// throw-away question, and the event system, so slots and grids of the game's making can be
// built and dragged through the real dispatch.
class ItemsFixture : public ::testing::Test {
 protected:
  // The order matters: BuildScene copies the saves pointer into the game manager and the
  // inventory, so the save controller has to exist before LoadSceneNow. The catalogue and strings
  // come first, so they are complete before the first component is created.
  ItemsFixture() {
    BuildCatalogue();
    // Item names double as text keys, and just two of them have an entry here. The Tooltip lines
    // carry a {value} placeholder, and their three stats are the ones BuildCatalogue gives to the
    // copper shortsword.
    localization.SetTable("en", {{"iron ingot", "Iron ingot"},
                                 {"copper shortsword", "Copper shortsword"},
                                 {"Grade", "Grade"},
                                 {"Quality", "Quality"},
                                 {"Quality_1", "Poor"},
                                 {"Quality_2", "Common"},
                                 {"Quality_3", "Uncommon"},
                                 {"Blacksmith Level", "Blacksmith Level: "},
                                 {"Tooltip_Damage", "{value} Damage"},
                                 {"Tooltip_Strength", "+{value} Strength"},
                                 {"Tooltip_HP", "+{value} HP"},
                                 {"Noti_2", "Inventory full"},
                                 {"Noti_16", "Archers use bows, guns and daggers"},
                                 {"Noti_20", "Knights use swords and daggers"},
                                 {"Noti_24", "White mages use staves"},
                                 {"UI_Common_Ok", "OK"},
                                 {"UI_Inventory_DeleteConfirm", "Throw it away?"},
                                 {"UI_Inventory_DeleteYes", "Yes"},
                                 {"UI_Inventory_DeleteNo", "No"}});
    // The shared message texts follow this table, whatever table came before.
    TextString::Shared(localization).SetString();
    saves = engine.persistentScene().CreateObject("DataController")->AddComponent<DataController>();
    database = engine.persistentScene().CreateObject("ItemDatabase")->AddComponent<ItemDatabase>();
    // The database draws from the fixture's generator, which is built from a constant, so a test's
    // rolls do not depend on when it runs.
    database->services.random = &random;
    // The lambda captures this, which holds because the engine is a member and cannot outlive the
    // fixture.
    engine.RegisterScene("Items", [this](Scene& scene) { BuildScene(scene); });
    engine.LoadSceneNow("Items");
    // This flag is static, so it outlives a test. A test that ended with a tooltip open would
    // otherwise pass that state on to the next one in the same process.
    ItemSlotManager::onTooltip = false;
  }

  UiFactory ui() { return UiFactory(scene()); }
  // The three lookups search one list each and dereference the result at once, so pass an ID that
  // BuildCatalogue puts in that list. The list matters as well as the ID: Material(500) is "twin
  // dust" while Weapon(500) is "twin blade".
  MA_Item& Material(int id) { return *catalogue.itemLists[2].FindByID(id); }
  MA_Item& Weapon(int id) { return *catalogue.itemLists[1].FindByID(id); }
  MA_Item& Armour(int id) { return *catalogue.itemLists[0].FindByID(id); }
  MA_Item& Iron() { return Material(kIron); }
  MA_Item& Sword() { return Weapon(kSword); }
  MA_Item& Shield() { return Armour(kShield); }
  // Returns a reference to the controller's own data, so a change made through it is seen by the
  // inventory and the game manager, which hold the same controller.
  PlayerData& record() { return saves->playerData; }
  // Asks the engine on each call instead of keeping a pointer, so the answer stays right after
  // another scene has been loaded.
  Scene& scene() { return *engine.activeScene(); }

  // A slot of the game's making covering `rect` of the canvas (a background, an icon, a
  // rarity frame and a count), with a name text over the whole slot.
  ItemSlotManager& AddSlot(const std::string& name, Rect rect) {
    ItemSlotManager* slot = ui().MakeItemSlot(name, canvasObject, rect);
    // The text is a child of the slot, so its rectangle starts at (0, 0) and takes just the width
    // and height of rect, not its position on the canvas.
    slot->itemName =
        ui().MakeText("Name", &slot->gameObject(), {0.0f, 0.0f, rect.width, rect.height}, 20);
    return *slot;
  }

  // A grid of the game's making: `count` slots of 50 pixels in a row starting at (20, y),
  // 10 pixels apart, named "<name>_<i>" and numbered from `gridNum`.
  Assign& AddGrid(const std::string& name, int count, int gridNum, float y = 400.0f) {
    // A slot and its gap take 60 pixels, so a grid of three has its left edges at 20, 80 and 140.
    // Two grids with the default y would lie on top of each other, so give the second one its own
    // y.
    return *ui().MakeGrid(name, canvasObject, {20.0f, y}, {count, 1, 50.0f, 10.0f}, name + "_",
                          gridNum);
  }

  // BuildCatalogue enters the pieces under these same constants, so changing a value here keeps
  // the lookups above working, as long as it stays unique within its list.
  static constexpr int kIron = 309;
  static constexpr int kRune = 356;
  static constexpr int kSword = 101;
  static constexpr int kShield = 293;

  // Declaration order is part of the design. Members are destroyed in reverse, so the engine and
  // its scenes go first, while the localization, the generator and the catalogue that components
  // point to still exist.
  MA_ItemListsManager catalogue;
  // Makes the catalogue above the current manager for the life of the fixture and puts the former
  // one back afterwards. It is installed while still empty, which works because it refers to the
  // same object that BuildCatalogue fills.
  MA_ItemListsManager::ScopedInstance scopedCatalogue{catalogue};
  Random random{77};
  Localization localization;
  Engine engine;
  // The pointers from here down own nothing; the objects belong to the engine's scenes. Those set
  // in BuildScene are replaced if the scene "Items" is loaded again, so do not keep copies across
  // a reload.
  DataController* saves = nullptr;
  ItemDatabase* database = nullptr;
  GameManager* game = nullptr;
  Inventory* inventory = nullptr;
  GameObject* canvasObject = nullptr;
  TooltipBox* tooltip = nullptr;
  EventSystem* events = nullptr;

 private:
  // Derives the explanation and icon from the name: "rune" gives "rune.explanation" and
  // "icons/items/rune.svg". Fields not set here keep the defaults of MA_Item until BuildCatalogue
  // changes them.
  static MA_Item Entry(int id, const char* sort, const char* name, ItemQuality quality,
                       int smithLevel) {
    MA_Item item;
    item.ID = id;
    item.sort = sort;
    item.itemName = name;
    item.explanation = std::string(name) + ".explanation";
    item.itemIcon = std::string("icons/items/") + name + ".svg";
    item.Quality = quality;
    item.smithLevel = smithLevel;
    return item;
  }

  static MA_Item Piece(int id, const char* sort, const char* name, ItemQuality quality,
                       int smithLevel, EquipmentType kind) {
    MA_Item item = Entry(id, sort, name, quality, smithLevel);
    item.EquipType = kind;
    return item;
  }

  void BuildCatalogue() {
    using Q = ItemQuality;
    using K = EquipmentType;
    // Sized once, before references to single lists are taken. Growing the vector later in this
    // function would leave armour, weapons and materials dangling.
    catalogue.itemLists.resize(MA_ItemListsManager::kListCount);
    MA_ItemList& armour = catalogue.itemLists[0];
    armour.name = "Armor";
    armour.itemList = {
        Piece(kShield, "Armor", "copper round shield", Q::Common, 1, K::Armor_Shield),
        Piece(220, "Armor", "iron mail shirt", Q::Uncommon, 2, K::Armor_Chest)};
    // Index 0 is the shield, by the order of the list above. Insert new pieces after it, or these
    // lines will change a different item.
    armour.itemList[0].itemStats.armor = 8;
    armour.itemList[0].Type = "Shield";
    armour.itemList[0].Subtype = "Copper";
    MA_ItemList& weapons = catalogue.itemLists[1];
    weapons.name = "Weapons";
    // The first six weapons run through the rarities from Poor to Legendary, one each. ID 500 is
    // used again in the materials, which gives tests a pair that can be told apart by list but not
    // by ID.
    weapons.itemList = {Piece(kSword, "Weapon", "copper shortsword", Q::Poor, 1, K::Weapon_Sword),
                        Piece(102, "Weapon", "iron longsword", Q::Common, 2, K::Weapon_Sword),
                        Piece(103, "Weapon", "elven bow", Q::Uncommon, 2, K::Weapon_Bow),
                        Piece(104, "Weapon", "runed dagger", Q::Rare, 2, K::Weapon_Dagger),
                        Piece(105, "Weapon", "arch staff", Q::Epic, 2, K::Weapon_Staff),
                        Piece(106, "Weapon", "sun blade", Q::Legendary, 2, K::Weapon_Sword),
                        Piece(500, "Weapon", "twin blade", Q::Common, 2, K::Weapon_Sword)};
    MA_Item& sword = weapons.itemList[0];
    sword.Type = "Sword";
    sword.Subtype = "Copper";
    sword.itemStats.damage = 5;
    sword.itemStats.strength = 2;
    sword.itemStats.increaseHP = 10;
    sword.Description = "A short blade.";
    sword.sellValue = 125;
    MA_ItemList& materials = catalogue.itemLists[2];
    materials.name = "Materials";
    materials.itemList = {Entry(kIron, "Material", "iron ingot", Q::Common, 0),
                          Entry(kRune, "Material", "rune", Q::Rare, 0),
                          Entry(1, "Material", "rawhide", Q::Poor, 0),
                          Entry(3, "Material", "silk", Q::Uncommon, 0),
                          Entry(4, "Material", "ruby", Q::Rare, 0),
                          Entry(5, "Material", "dragon scale", Q::Epic, 0),
                          Entry(6, "Material", "star shard", Q::Legendary, 0),
                          Entry(7, "Material", "moonstone", Q::Uncommon, 0),
                          Entry(500, "Material", "twin dust", Q::Common, 0)};
    // Marks the materials sellable except moonstone, ID 7, which serves as the one that cannot be
    // sold.
    for (MA_Item& material : materials.itemList) material.isSellable = material.ID != 7;
    materials.itemList[0].Type = "Material";
    materials.itemList[0].Subtype = "Ingot";
    materials.itemList[0].sellValue = 40;
    // The remaining lists stay empty and get names such as "List3", so a derived fixture can take
    // one over, as the shop test does with index 3.
    for (std::size_t list = 3; list < MA_ItemListsManager::kListCount; ++list) {
      catalogue.itemLists[list].name = "List" + std::to_string(list);
    }
  }

  // Runs inside LoadSceneNow. Objects are created before whatever refers to them: the tooltip box
  // before the game manager, and the inventory before game->inventory is set.
  void BuildScene(Scene& built) {
    canvasObject = built.CreateObject("Canvas");
    canvasObject->transform.size = Canvas::kScreenSize;
    canvasObject->transform.pivot = {0.0f, 0.0f};
    canvasObject->AddComponent<Canvas>()->localization = &localization;
    GameObject* top = built.CreateObject("TopCanvas");
    top->tag = std::string(Canvas::kTopCanvasTag);
    auto* topCanvas = top->AddComponent<Canvas>();
    topCanvas->sortOrder = 10;
    topCanvas->localization = &localization;
    GameObject* box = top->CreateChild("ItemTooltip");
    tooltip = box->AddComponent<TooltipBox>();
    // The box starts hidden. Both tooltip and game->toolTip refer to it, one as the component and
    // the other as the object that carries it.
    box->SetActive(false);
    events = built.CreateObject("EventSystem")->AddComponent<EventSystem>();

    GameObject* manager = built.CreateObject("GameManager");
    game = manager->AddComponent<GameManager>();
    game->services.localization = &localization;
    game->dataController = saves;
    game->toolTip = box;
    inventory = built.CreateObject("Inventory")->AddComponent<Inventory>();
    inventory->dataController = saves;
    game->inventory = inventory;
    // The game's notification box and throw-away question, behind every slot a test adds.
    UiFactory factory(built);
    // The builders receive the game by reference and hang their windows on the canvas, so they run
    // last, when both exist and the manager's links are set.
    NotificationBoxBuilder().Build(factory, canvasObject, *game);
    DeleteConfirmationBuilder().Build(factory, canvasObject, *game);
  }
};

}  // namespace anvil::items_test
