/*
 * Loads the values of all the scenes in one go and gives back either a complete SceneValues or one
 * error text. Load runs every reader first, then gathers the messages of those that failed, checks
 * one link between two files, and moves the parts together only if nothing was wrong.
 */
#include "scenes/SceneValues.h"

#include <algorithm>
#include <string>

namespace anvil {

// No reader's failure stops the next one, so a single run reports the problems of every file.
Result<SceneValues> SceneValues::Load(const std::filesystem::path& contentDir) {
  Result<ShopFloorValues> shop = ShopFloorValues::Read(contentDir);
  Result<InventoryValues> inventory = InventoryValues::Read(contentDir);
  Result<VendorValues> vendor = VendorValues::Read(contentDir);
  Result<LevelValues> level = LevelValues::Read(contentDir);
  Result<SkillValues> skills = SkillValues::Read(contentDir);
  Result<StreetValues> street = StreetValues::Read(contentDir);
  Result<OrderValues> orders = OrderValues::Read(contentDir);
  Result<ShopListValues> shopList = ShopListValues::Read(contentDir);
  Result<LifeValues> life = LifeValues::Read(contentDir);
  Result<ForgeValues> forge = ForgeValues::Read(contentDir);
  Result<WorkstationValues> workstation = WorkstationValues::Read(contentDir);
  Result<GrindingValues> grinding = GrindingValues::Read(contentDir);
  Result<EnchantingValues> enchanting = EnchantingValues::Read(contentDir);
  Result<AdventureValues> adventure = AdventureValues::Read(contentDir);
  Result<IntroValues> intro = IntroValues::Read(contentDir);
  Result<VisitorValues> visitors = VisitorValues::Read(contentDir);
  Result<TutorialValues> tutorial = TutorialValues::Read(contentDir);
  Result<RouletteValues> roulette = RouletteValues::Read(contentDir);
  std::string problems;
  // Each result read above must be listed here: one left out would have its failure go unnoticed
  // until value() is called on it below.
  for (const Status* status :
       {&shop.status(), &inventory.status(), &vendor.status(), &level.status(), &skills.status(),
        &street.status(), &orders.status(), &shopList.status(), &life.status(), &forge.status(),
        &workstation.status(), &grinding.status(), &enchanting.status(), &adventure.status(),
        &intro.status(), &visitors.status(), &tutorial.status(), &roulette.status()}) {
    if (status->ok()) continue;
    if (!problems.empty()) problems += '\n';
    problems += status->message();
  }
  // The workstation stands at a station of the shop floor.
  if (shop && workstation) {
    const auto& stations = shop.value().stations;
    const std::string& station = workstation.value().station;
    // Names are compared exactly, including case. With no stations at all, none_of is true and the
    // problem is reported.
    if (std::none_of(stations.begin(), stations.end(),
                     [&station](const ShopFloorValues::Station& s) { return s.name == station; })) {
      if (!problems.empty()) problems += '\n';
      problems +=
          "scene/workstation.json: /station: \"" + station + "\" is no station of scene/shop.json";
    }
  }
  if (!problems.empty()) return Result<SceneValues>::Error(problems);
  // Every result is known to hold a value here. The parts are matched to the members by position,
  // so this order has to follow the declaration order in SceneValues.
  return SceneValues{
      std::move(shop).value(),       std::move(inventory).value(),   std::move(vendor).value(),
      std::move(level).value(),      std::move(skills).value(),      std::move(street).value(),
      std::move(orders).value(),     std::move(shopList).value(),    std::move(life).value(),
      std::move(forge).value(),      std::move(workstation).value(), std::move(grinding).value(),
      std::move(enchanting).value(), std::move(adventure).value(),   std::move(intro).value(),
      std::move(visitors).value(),   std::move(tutorial).value(),    std::move(roulette).value()};
}

}  // namespace anvil
