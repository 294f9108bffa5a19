/*
 * Reckons how the materials for a set of pieces can be had, without buying or making anything. For
 * walks each piece's recipe rows and hands every material to Take, which uses held stock first and
 * then finds one source for the shortfall, calling itself for the raw material when a station
 * makes it. All calls share one plan and one tally of unclaimed stock, so a held piece is never
 * counted twice. The plan's own methods then judge and describe the outcome.
 */
#include "tools/sim/MaterialSupply.h"

#include <algorithm>

#include "core/GameManager.h"
#include "crafting/Axe.h"
#include "crafting/Forge_Blow.h"
#include "crafting/ShapeTable.h"
#include "items/ItemDatabase.h"
#include "items/catalogue/MA_Item.h"
#include "shop/VendorManager.h"
#include "tools/sim/BotView.h"

namespace anvil {
namespace {

// The ore that melts into `ingot`, or 0.
int OreOf(int ingot) {
  // The 0 returned when no ore matches tells Take that the furnace can't make this material, and
  // it goes on to the next source.
  for (int ore = Forge_Blow::kFirstOre; ore <= Forge_Blow::kLastOre; ++ore) {
    if (Forge_Blow::IngotOf(ore) == ingot) return ore;
  }
  return 0;
}

// The ingot a part is hammered from, or 0.
int IngotOfPart(int part) {
  // If several ingots list the same part, the lowest ingot ID is the one found.
  for (int ingot = ShapeTable::kFirstIngot; ingot <= ShapeTable::kLastIngot; ++ingot) {
    for (const int made : ShapeTable::PartsOf(ingot)) {
      if (made == part) return ingot;
    }
  }
  return 0;
}

// The log split into `wood`, or 0.
int TreeOf(int wood) {
  switch (wood) {
    case Axe::kOakWood:
      return Axe::kOakTree;
    case Axe::kMapleWood:
      return Axe::kMapleTree;
    case Axe::kEbonyWood:
      return Axe::kEbonyTree;
    default:
      return 0;
  }
}

}  // namespace

// Raw materials have lines of their own, so an ingot marked as coming from the furnace still makes
// the plan unobtainable when its ore comes from nowhere.
bool MaterialSupply::Plan::Obtainable() const {
  return std::none_of(lines.begin(), lines.end(),
                      [](const Line& line) { return line.source == Source::kNowhere; });
}

std::map<std::string, int> MaterialSupply::Plan::Lacking() const {
  std::map<std::string, int> lacking;
  for (const Line& line : lines) {
    // Adds rather than assigns, so two materials that share a catalogue name have their shortfalls
    // summed.
    if (line.source == Source::kNowhere) lacking[line.material->itemName] += line.Short();
  }
  return lacking;
}

std::string MaterialSupply::Plan::Describe() const {
  std::string text;
  for (const Line& line : lines) {
    if (!text.empty()) text += ", ";
    text += std::to_string(line.needed) + " " + line.material->itemName + " (held " +
            std::to_string(line.held);
    if (line.Short() > 0) text += std::string(", the rest from ") + SourceName(line.source);
    text += ")";
  }
  return text + "; the vendor's share costs " + std::to_string(vendorCost) + " bronze";
}

const char* MaterialSupply::SourceName(Source source) {
  switch (source) {
    case Source::kHeld:
      return "held";
    case Source::kVendor:
      return "the vendor";
    case Source::kFurnace:
      return "the furnace";
    case Source::kAnvil:
      return "the anvil";
    case Source::kChoppingBlock:
      return "the chopping block";
    case Source::kRoulette:
      return "the treasure roulette";
    case Source::kExpedition:
      return "an expedition";
    case Source::kNowhere:
      return "nowhere the bot can reach";
  }
  // Reached only by a value outside the enumerators, since every case above returns.
  return "nowhere the bot can reach";
}

// Gives 0 both for goods the vendor doesn't list and for goods without a positive price, and Take
// reads 0 as "not sold here". The list is matched by address, so `material` must be the same
// catalogue object the vendor holds.
int MaterialSupply::VendorPrice(const MA_Item& material) const {
  const VendorManager* vendor = view_.game().vendorManager;
  if (!vendor) return 0;
  const auto on = std::find(vendor->items.begin(), vendor->items.end(), &material);
  return on != vendor->items.end() && material.buyValue > 0 ? material.buyValue : 0;
}

// The reference points into a vector that grows when a new material is met, so it is good only
// until the next call that may add a line.
MaterialSupply::Line& MaterialSupply::LineOf(const MA_Item& material, Plan& plan) const {
  for (Line& line : plan.lines) {
    if (line.material == &material) return line;
  }
  Line line;
  line.material = &material;
  plan.lines.push_back(line);
  return plan.lines.back();
}

// `unspoken`: what is held and not yet counted towards another line, by catalogue ID.
void MaterialSupply::Take(const MA_Item& material, int count, bool direct, Plan& plan,
                          std::map<int, int>& unspoken) const {
  if (count <= 0) return;
  // Stock is read once per material, at its first mention; later mentions draw on what is left. A
  // material with none held will need a fresh slot, and this holds for raw materials too.
  if (!unspoken.contains(material.ID)) {
    unspoken[material.ID] = view_.game().CheckStockAmount(&material);
    if (unspoken[material.ID] == 0) ++plan.newStacks;
  }
  int& free = unspoken[material.ID];
  const int held = std::min(free, count);
  free -= held;
  {
    // The block ends the reference's life before the recursion below, which may add lines and move
    // the vector's contents. Later code looks the line up again for the same reason.
    Line& line = LineOf(material, plan);
    line.needed += count;
    line.held += held;
    line.direct = line.direct || direct;
  }
  const int rest = count - held;
  if (rest == 0) return;

  const ItemDatabase* database = ItemDatabase::Instance();
  const auto madeFrom = [&](int id, Source source) {
    const MA_Item* raw = database && id != 0 ? database->GetByItemID(id) : nullptr;
    if (!raw) return false;
    LineOf(material, plan).source = source;
    // One raw piece is asked for each piece short: with 5 ingots needed and 2 held, 3 ore are
    // taken, first from stock and then from the ore's own source.
    Take(*raw, rest, false, plan, unspoken);
    return true;
  };
  // The order of the branches is the order of preference, and a station that has no raw material
  // for this item falls through to the next. The roulette and expedition callbacks are tested
  // before the call because an empty std::function throws when called.
  if (const int price = VendorPrice(material); price > 0) {
    LineOf(material, plan).source = Source::kVendor;
    plan.vendorCost += price * rest;
  } else if (stations_.furnace && madeFrom(OreOf(material.ID), Source::kFurnace)) {
  } else if (stations_.anvil && madeFrom(IngotOfPart(material.ID), Source::kAnvil)) {
  } else if (stations_.choppingBlock && madeFrom(TreeOf(material.ID), Source::kChoppingBlock)) {
  } else if (stations_.roulette && stations_.roulette(material)) {
    LineOf(material, plan).source = Source::kRoulette;
  } else if (stations_.expeditions && stations_.expeditions(material)) {
    LineOf(material, plan).source = Source::kExpedition;
  } else {
    LineOf(material, plan).source = Source::kNowhere;
  }
}

MaterialSupply::Plan MaterialSupply::For(const std::vector<const MA_Item*>& pieces) const {
  Plan plan;
  // Shared by all the pieces: if two pieces each need 3 of a material and 4 are held, the first
  // claims 3, the second gets 1, and the line ends 2 short.
  std::map<int, int> unspoken;
  const ItemDatabase* database = ItemDatabase::Instance();
  for (const MA_Item* piece : pieces) {
    if (!piece) continue;
    ++plan.newStacks;  // a made piece lies in a slot of its own
    for (int row = 1; row <= 3; ++row) {
      const int amount = piece->itemStats.MaterialAmount(row);
      if (amount <= 0) continue;
      const MA_Item* material =
          database ? database->GetMaterialByItemName(piece->itemStats.MaterialName(row)) : nullptr;
      if (material) Take(*material, amount, true, plan, unspoken);
    }
  }
  return plan;
}

}  // namespace anvil
