#pragma once

#include <filesystem>

#include "platform/storage/Result.h"
#include "scenes/values/AdventureValues.h"
#include "scenes/values/EnchantingValues.h"
#include "scenes/values/ForgeValues.h"
#include "scenes/values/GrindingValues.h"
#include "scenes/values/IntroValues.h"
#include "scenes/values/InventoryValues.h"
#include "scenes/values/LevelValues.h"
#include "scenes/values/LifeValues.h"
#include "scenes/values/OrderValues.h"
#include "scenes/values/RouletteValues.h"
#include "scenes/values/ShopFloorValues.h"
#include "scenes/values/ShopListValues.h"
#include "scenes/values/SkillValues.h"
#include "scenes/values/StreetValues.h"
#include "scenes/values/TutorialValues.h"
#include "scenes/values/VendorValues.h"
#include "scenes/values/VisitorValues.h"
#include "scenes/values/WorkstationValues.h"

namespace anvil {

// Every feature's scene values, each read from its own file under content/scene/: the shop
// floor (shop.json), the inventory grid (inventory.json), the vendor (vendor.json), the smith's
// level (level.json), skills (skills.json), the street (street.json), the orders
// (orders.json), the vendor's price list (shoplist.json), the stations' little life
// (life.json), the furnace, anvil and chopping block (forge.json), the workstation
// (workstation.json), the grinding wheel (grinding.json), the enchanting table
// (enchanting.json), the expeditions (adventure.json), the intro (intro.json), the tutorials
// (tutorial.json) and the treasure roulette (roulette.json). The session loads them once and
// hands them to the scenes' builders.
struct SceneValues {
  ShopFloorValues shop;
  InventoryValues inventory;
  VendorValues vendor;
  LevelValues level;
  SkillValues skills;
  StreetValues street;
  OrderValues orders;
  ShopListValues shopList;
  LifeValues life;
  ForgeValues forge;
  WorkstationValues workstation;
  GrindingValues grinding;
  EnchantingValues enchanting;
  AdventureValues adventure;
  IntroValues intro;
  VisitorValues visitors;
  TutorialValues tutorial;
  RouletteValues roulette;

  // Reads every file; when any has problems, the error lists the problems of all of them, one
  // a line, each naming the file, the entry and what is wrong.
  static Result<SceneValues> Load(const std::filesystem::path& contentDir);
};

}  // namespace anvil
