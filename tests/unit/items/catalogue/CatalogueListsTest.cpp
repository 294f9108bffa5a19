/*
 * Pins down the catalogue basics that other code relies on: looking up lists by name and by index,
 * which manager counts as the current one, and the exact names and numbers of the enums. The tests
 * build small managers of their own and need no content files.
 */
#include <gtest/gtest.h>

#include "items/catalogue/EquipmentType.h"
#include "items/catalogue/ItemQuality.h"
#include "items/catalogue/MA_ItemListsManager.h"
#include "items/catalogue/MercenaryClass.h"

namespace anvil {
namespace {

// Makes a list with a single item whose ID serves as a marker, so a test can tell two lists of the
// same name apart.
MA_ItemList ListOf(std::string name, std::int32_t id) {
  MA_Item item;
  item.ID = id;
  return {std::move(name), {item}};
}

// With two lists called "Materials", the later one wins, hence ID 3 and not 1. An index one past
// the end gives null instead of reading beyond the vector.
TEST(MA_ItemListsManager, GetListReturnsTheLastListOfThatNameOrNone) {
  MA_ItemListsManager manager;
  manager.itemLists = {ListOf("Materials", 1), ListOf("Weapons", 2), ListOf("Materials", 3)};
  ASSERT_NE(manager.GetList("Materials"), nullptr);
  EXPECT_EQ(manager.GetList("Materials")->itemList[0].ID, 3);
  EXPECT_EQ(manager.GetList("Weapons")->itemList[0].ID, 2);
  EXPECT_EQ(manager.GetList("materials"), nullptr);  // names compare exactly
  EXPECT_EQ(manager.GetList("Quests"), nullptr);
  EXPECT_EQ(manager.ListAt(1), &manager.itemLists[1]);
  EXPECT_EQ(manager.ListAt(3), nullptr);
}

TEST(MA_ItemListsManager, FirstManagerStaysTheInstanceAndTestsCanInstallTheirOwn) {
  MA_ItemListsManager game;
  MA_ItemListsManager latecomer;
  // Expects that no manager is installed at the start, so a test that claims one has to release it
  // again, as this one does at its end.
  ASSERT_EQ(MA_ItemListsManager::instance(), nullptr);
  EXPECT_TRUE(MA_ItemListsManager::Claim(game));
  EXPECT_FALSE(MA_ItemListsManager::Claim(latecomer));
  EXPECT_EQ(MA_ItemListsManager::instance(), &game);
  {
    // The inner block ends the life of the scoped instance, and the manager that was current
    // before must return.
    MA_ItemListsManager fake;
    const MA_ItemListsManager::ScopedInstance installed(fake);
    EXPECT_EQ(MA_ItemListsManager::instance(), &fake);
  }
  EXPECT_EQ(MA_ItemListsManager::instance(), &game);
  MA_ItemListsManager::Release(latecomer);  // not the instance: nothing changes
  EXPECT_EQ(MA_ItemListsManager::instance(), &game);
  MA_ItemListsManager::Release(game);
  EXPECT_EQ(MA_ItemListsManager::instance(), nullptr);
}

// The numbers are part of the contract, so inserting a value in the middle of an enum fails here.
// Parsing is case sensitive, and a value without a name, such as 25, turns into empty text.
TEST(CatalogueEnums, NamesMatchTheValuesContentFilesUse) {
  EXPECT_EQ(ParseItemQuality("Legendary"), ItemQuality::Legendary);
  EXPECT_EQ(static_cast<int>(*ParseEquipmentType("Armor_Shield")), 22);
  EXPECT_EQ(static_cast<int>(*ParseEquipmentType("Weapon_OffHand")), 24);
  EXPECT_EQ(static_cast<int>(*ParseMercenaryClass("Healer")), 8);
  EXPECT_EQ(ToString(MercenaryClass::WhiteMage), "WhiteMage");
  EXPECT_EQ(ParseItemQuality("poor"), std::nullopt);
  EXPECT_EQ(ToString(static_cast<EquipmentType>(25)), "");
  EXPECT_TRUE(IsWeaponKind(EquipmentType::Weapon_Staff));
  EXPECT_FALSE(IsWeaponKind(EquipmentType::Weapon_MainHand));
}

}  // namespace
}  // namespace anvil
