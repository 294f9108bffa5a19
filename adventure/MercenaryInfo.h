#pragma once

#include <array>

#include "adventure/PartyEquipment.h"
#include "items/MercenaryEquipHandler.h"
#include "platform/scene/Component.h"
#include "platform/scene/SingleInstance.h"

namespace anvil {

class AdventureManager;
class Image;
class ItemSlotManager;
class Text;
struct MA_Item;

// The panel of one hired party member: its class picture and name, its name, level, attack
// and defence with the weapon and armour it carries, and the weapon and armour slots that take
// a piece dragged from the inventory (any armour; a weapon its class carries). It remembers the
// weapon and armour of each of the three party members, with the piece's grade and
// enchantment, and keeps their sums in the expedition manager's `equippedWeapon` and
// `equippedArmor`. The pieces stay in the player's record until an expedition sets out with
// them, and hands them to the expedition that sets out. One panel in the scene (a second one
// removes itself); opened by the expedition manager from a party slot; the item slots call it when
// a piece is dropped on or taken off it.
class MercenaryInfo : public Component,
                      public SingleInstance<MercenaryInfo>,
                      public MercenaryEquipHandler,
                      public PartyEquipment {
 public:
  // Set in the scene: the expedition manager (the game manager's when unset), the texts and
  // pictures, and the three slots.
  AdventureManager* adventureManager = nullptr;
  Image* m_ClassIcon = nullptr;
  Text* m_ClassName = nullptr;
  Text* m_MercenaryName = nullptr;
  Text* m_Level = nullptr;
  Text* m_Damage = nullptr;
  Text* m_Armor = nullptr;
  ItemSlotManager* mercenarySlot = nullptr;
  ItemSlotManager* weaponSlot = nullptr;
  ItemSlotManager* armorSlot = nullptr;

  // The armour and weapon given to party members 0, 1 and 2 (none when not given), and the
  // grade and enchantment of each piece.
  MA_Item* armor_1 = nullptr;
  MA_Item* armor_2 = nullptr;
  MA_Item* armor_3 = nullptr;
  MA_Item* weapon_1 = nullptr;
  MA_Item* weapon_2 = nullptr;
  MA_Item* weapon_3 = nullptr;
  std::array<int, 3> armorGrade{};
  std::array<int, 3> weaponGrade{};
  std::array<int, 3> armorEnchantment{};
  std::array<int, 3> weaponEnchantment{};

  // Defence of the three armours and attack of the three weapons.
  int sumArmor = 0;
  int sumWeapon = 0;

  // Shows party member `num` (0-2): the mercenary, and the weapon and armour it was given.
  void AssignMercenaryInfo(MA_Item* _Mercenary, int num);
  // Shows the strength of the mercenary on show with the pieces in its slots; with `_Item`,
  // first remembers it as party member `slotNum`'s weapon or armour (with the grade and
  // enchantment its slot shows); then sums the pieces of the party.
  void RefreshInfo(int slotNum, MA_Item* _Item = nullptr, bool isWeapon = false);

  // The weapon or armour place of party member `num` (0-2); none otherwise.
  MA_Item** Weapon(int num);
  MA_Item** Armor(int num);

  // What the weapon and armour slots ask of the panel.
  int SelectedMercenaryClass() const override;
  void RefreshInfo(const MA_Item* item, bool weapon) override;
  void ClearStoredArmor() override;
  void ClearStoredWeapon() override;

  // What an expedition that sets out takes of the party's equipment: every piece handed to a
  // party member, and then nothing.
  std::vector<Piece> HandedPieces() const override;
  void ForgetHandedPieces() override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  AdventureManager* Manager() const;
  int Selected() const;
};

}  // namespace anvil
