/*
 * Keeps the weapon and armour given to each of three party members and shows one member at a time.
 * AssignMercenaryInfo loads a member's stored pieces into the slots; a change in a slot comes back
 * through the two-argument RefreshInfo, which passes the piece on for the selected member. The
 * longer RefreshInfo stores it, rebuilds the totals and writes them to the expedition manager. At
 * departure HandedPieces lists the pieces and ForgetHandedPieces empties places, slots and totals,
 * so the list has to be taken first.
 */
#include "adventure/MercenaryInfo.h"

#include <string>

#include "adventure/AdventureManager.h"
#include "core/GameManager.h"
#include "items/ItemSlotManager.h"
#include "items/catalogue/MA_Item.h"
#include "items/catalogue/MercenaryClass.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace anvil {

void MercenaryInfo::Awake() {
  // A panel that does not get the single instance stops here with its fields untouched.
  if (!ClaimInstance(*this)) return;
  armor_1 = armor_2 = armor_3 = nullptr;
  weapon_1 = weapon_2 = weapon_3 = nullptr;
}

void MercenaryInfo::OnDestroy() { Release(*this); }

AdventureManager* MercenaryInfo::Manager() const {
  if (adventureManager) return adventureManager;
  const GameManager* game = GameManager::Instance();
  return game ? game->adventureManager : nullptr;
}

int MercenaryInfo::Selected() const {
  const AdventureManager* adventure = Manager();
  // Without an expedition manager the panel works on member 0.
  return adventure ? adventure->selectedInfoNum : 0;
}

// Gives the address of the member's place, so that callers can both read and overwrite it. It is
// null outside 0 to 2, which callers must rule out before following it.
MA_Item** MercenaryInfo::Weapon(int num) {
  switch (num) {
    case 0:
      return &weapon_1;
    case 1:
      return &weapon_2;
    case 2:
      return &weapon_3;
    default:
      return nullptr;
  }
}

MA_Item** MercenaryInfo::Armor(int num) {
  switch (num) {
    case 0:
      return &armor_1;
    case 1:
      return &armor_2;
    case 2:
      return &armor_3;
    default:
      return nullptr;
  }
}

// ---- the panel ----------------------------------------------------------------------------

void MercenaryInfo::AssignMercenaryInfo(MA_Item* _Mercenary, int num) {
  if (mercenarySlot) {
    if (_Mercenary) {
      mercenarySlot->Assign(_Mercenary);
    } else {
      mercenarySlot->Unassign();
    }
  }
  if (_Mercenary) {
    const auto mercenaryClass = _Mercenary->mercenaryClass;
    if (m_ClassIcon) {
      m_ClassIcon->sprite = ItemSlotManager::MercenaryPicture(static_cast<int>(mercenaryClass));
      m_ClassIcon->SetEnabled(true);
    }
    if (m_ClassName) m_ClassName->SetText(std::string(ToString(mercenaryClass)));
    if (m_MercenaryName) m_MercenaryName->SetText(_Mercenary->itemName);
    if (m_Level) m_Level->SetText(std::to_string(_Mercenary->smithLevel));
  }
  if (num >= 0 && num < AdventureManager::kPartySize) {
    const auto place = static_cast<std::size_t>(num);
    const auto show = [](ItemSlotManager* slot, MA_Item* piece, int grade, int enchantment) {
      if (!slot) return;
      if (!piece) {
        slot->Unassign();
        return;
      }
      slot->Assign(piece);
      slot->grade = grade;
      slot->enchantment = enchantment;
    };
    // The range check above is what allows both places to be followed without a null test.
    show(weaponSlot, *Weapon(num), weaponGrade[place], weaponEnchantment[place]);
    show(armorSlot, *Armor(num), armorGrade[place], armorEnchantment[place]);
  }
  // No item is passed, so nothing is stored; the strength on show and the party totals are worked
  // out again.
  RefreshInfo(num);
}

void MercenaryInfo::RefreshInfo(int slotNum, MA_Item* _Item, bool isWeapon) {
  if (const MA_Item* shown = mercenarySlot ? mercenarySlot->GetInfo() : nullptr) {
    // The mercenary's own numbers come first and each slot adds its piece: 10 attack with a weapon
    // of 5 shows 15.
    int attack = shown->itemStats.damage;
    int defence = shown->itemStats.armor;
    if (const MA_Item* weapon = weaponSlot ? weaponSlot->GetInfo() : nullptr) {
      attack += weapon->itemStats.damage;
    }
    if (const MA_Item* armour = armorSlot ? armorSlot->GetInfo() : nullptr) {
      defence += armour->itemStats.armor;
    }
    if (m_Damage) m_Damage->SetText(std::to_string(attack));
    if (m_Armor) m_Armor->SetText(std::to_string(defence));
  }
  if (_Item && slotNum >= 0 && slotNum < AdventureManager::kPartySize) {
    const auto place = static_cast<std::size_t>(slotNum);
    // Grade and enchantment are copied from the slot, not from the item, so the slot must already
    // hold the piece when this runs.
    const ItemSlotManager* from = isWeapon ? weaponSlot : armorSlot;
    const int grade = from ? from->grade : 0;
    const int enchantment = from ? from->enchantment : 0;
    if (isWeapon) {
      *Weapon(slotNum) = _Item;
      weaponGrade[place] = grade;
      weaponEnchantment[place] = enchantment;
    } else {
      *Armor(slotNum) = _Item;
      armorGrade[place] = grade;
      armorEnchantment[place] = enchantment;
    }
  }
  // The totals are rebuilt from all six places each time, so replaced or cleared pieces drop out
  // without being subtracted.
  sumArmor = 0;
  sumWeapon = 0;
  for (const MA_Item* armour : {armor_1, armor_2, armor_3}) {
    if (armour) sumArmor += armour->itemStats.armor;
  }
  for (const MA_Item* weapon : {weapon_1, weapon_2, weapon_3}) {
    if (weapon) sumWeapon += weapon->itemStats.damage;
  }
  if (AdventureManager* adventure = Manager()) {
    adventure->equippedArmor = sumArmor;
    adventure->equippedWeapon = sumWeapon;
  }
}

// ---- what the weapon and armour slots ask -------------------------------------------------

int MercenaryInfo::SelectedMercenaryClass() const {
  const MA_Item* shown = mercenarySlot ? mercenarySlot->GetInfo() : nullptr;
  return shown ? static_cast<int>(shown->mercenaryClass) : -1;
}

void MercenaryInfo::RefreshInfo(const MA_Item* item, bool weapon) {
  // The piece given is the one its slot now shows.
  ItemSlotManager* slot = weapon ? weaponSlot : armorSlot;
  // Matching the slot's content yields the non-const pointer that the store needs. A null or
  // different item gives null, and then the totals are refreshed without storing anything.
  MA_Item* given = item && slot && slot->GetInfo() == item ? slot->GetInfo() : nullptr;
  RefreshInfo(Selected(), given, weapon);
}

void MercenaryInfo::ClearStoredArmor() {
  // The grade and enchantment stay behind, but they are ignored while the place is null. The
  // totals keep the old value until the next RefreshInfo.
  if (MA_Item** place = Armor(Selected())) *place = nullptr;
}

void MercenaryInfo::ClearStoredWeapon() {
  if (MA_Item** place = Weapon(Selected())) *place = nullptr;
}

// ---- what an expedition takes --------------------------------------------------------------

std::vector<PartyEquipment::Piece> MercenaryInfo::HandedPieces() const {
  std::vector<Piece> pieces;
  const std::array<MA_Item*, 3> weapons{weapon_1, weapon_2, weapon_3};
  const std::array<MA_Item*, 3> armours{armor_1, armor_2, armor_3};
  for (std::size_t k = 0; k < weapons.size(); ++k) {
    if (weapons[k]) pieces.push_back({weapons[k], weaponGrade[k]});
    if (armours[k]) pieces.push_back({armours[k], armorGrade[k]});
  }
  return pieces;
}

void MercenaryInfo::ForgetHandedPieces() {
  weapon_1 = weapon_2 = weapon_3 = nullptr;
  armor_1 = armor_2 = armor_3 = nullptr;
  // The pieces on show leave with the expedition; emptying the slots sums what is left: none.
  if (weaponSlot) weaponSlot->Unassign();
  if (armorSlot) armorSlot->Unassign();
  // This number lies just past the last member and no item comes with it, so no place is written.
  RefreshInfo(AdventureManager::kPartySize);
}

}  // namespace anvil
