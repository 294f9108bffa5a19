#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/GameConstants.h"
#include "platform/PlatformServices.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/SingleInstance.h"

namespace anvil {

class GameManager;
class ItemSlotManager;
struct MA_Item;
struct MA_ItemList;
struct PlayerData;

// The item database: lookups over the catalogue's armour, weapon and material lists, random
// reward draws, the recipes a smith level opens, and the held list (the catalogue objects the
// player owns: each material once with its running count, other goods once per piece). It
// lives in the persistent scene for the whole run; at start-up it rebuilds the held list and
// the inventory grids from the player record. Used by the game manager's item operations, the
// inventory grids, and every feature that reads held counts or draws rewards.
class ItemDatabase : public Component, public SingleInstance<ItemDatabase> {
 public:
  // The held list, and the catalogue lists it is drawn from (armour, weapons, materials).
  std::vector<MA_Item*> items;
  MA_ItemList* _ArmorList = nullptr;
  MA_ItemList* _WeaponList = nullptr;
  MA_ItemList* _MaterialList = nullptr;
  std::vector<int> randomList;  // the candidates of the last random draw
  int deleteAmount = 0;         // scratch count of the removal walk

  // Set by whoever builds the persistent scene; the draws use `services.random`.
  PlatformServices services;

  // The game manager of the loaded game scene, or none.
  GameManager* gameManager() const;

  // Restore: after 0.2 s, every record entry into the held list and the grids.
  void LoadData();

  // The held list.
  void AddItem(MA_Item* _Item, int grade, int enchant = 0, int slotPosition = kAnySlot,
               int amount = 1, bool inventory = false);
  void DeleteItem(MA_Item* _item, int amount, int grade = kAnyGrade);
  void SetEnchant(const MA_Item* _Item, int grade, int enchant);
  MA_Item* Get(int index) const;
  bool SearchItem(int ID) const;
  int GetAmountItem(const std::string& name) const;
  MA_Item* GetItemByName(const std::string& name) const;
  MA_Item* GetItem(const MA_Item* item) const;

  // Catalogue lookups: materials first, then weapons, then armour.
  MA_Item* GetByItemID(int ID) const;
  MA_Item* GetMaterialByItemName(const std::string& name) const;
  std::optional<std::string> GetMaterialNameByItemName(const std::string& name) const;

  // Random rewards: a material by rarity, or a weapon or armour piece below the player's
  // level whose rarity the player's skills allow. None when nothing qualifies.
  MA_Item* GetRandomItem(bool material = false, bool isOnlyPoorCommon = false);

  // The entries of the player's level in a list; for mercenaries, of the level plus the
  // expeditions' `howManyByLevelPlus`, asked of the game manager.
  bool MatchLevelItem(const MA_ItemList& _ItemList, bool isMercenary = false) const;
  void SetSlotMatchLevel(std::span<ItemSlotManager* const> slotManagers, MA_ItemList& _ItemList,
                         bool isMercenary = false) const;

  // Whether skill k is at its limit in the player's record (the game manager's skills say).
  bool SkillAtLimit(int skill) const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Routine RestoreRoutine();
  void RestoreFromList(MA_ItemList* list, bool withAmount);
  void DrawMaterials(bool isOnlyPoorCommon);
  void DrawEquipment();
  bool RarityAllowed(const MA_Item& item) const;
  std::int64_t TargetLevel(bool isMercenary) const;
  PlayerData* record() const;
};

}  // namespace anvil
