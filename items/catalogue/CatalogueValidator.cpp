/*
 * Judges a set of catalogue lists by running separate checks over it and collecting a problem for
 * whatever breaks a rule, rather than stopping at the first. Validate builds one Checker, which
 * holds the lists, the output vector and an index of materials by name; the check functions share
 * it and add to that vector through it. CheckRequirements goes from the entries the game names to
 * the lists, while the other checks walk the entries with ForEach. The Checker keeps references
 * and pointers into the lists, so these must stay unchanged while it lives.
 */
#include "items/catalogue/CatalogueValidator.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "items/catalogue/CatalogueEntryReader.h"
#include "items/catalogue/CatalogueLayout.h"
#include "items/catalogue/CatalogueRequirements.h"
#include "items/catalogue/MA_ItemListsManager.h"

namespace anvil {

namespace {

using Lists = std::vector<MA_ItemList>;

// The kinds the workstation has a button for; a piece of any other kind could be ordered
// but never made.
const std::set<EquipmentType>& WorkstationWeaponKinds() {
  // Built on the first call and kept for the run, so the reference handed out stays valid.
  // Weapon_MainHand and Weapon_OffHand are absent, so a weapon of either kind is reported.
  static const std::set<EquipmentType> kinds = {
      EquipmentType::Weapon_Sword,  EquipmentType::Weapon_Axe,     EquipmentType::Weapon_Club,
      EquipmentType::Weapon_Hammer, EquipmentType::Weapon_Dagger,  EquipmentType::Weapon_Bow,
      EquipmentType::Weapon_Gun,    EquipmentType::Weapon_Polearm, EquipmentType::Weapon_Staff};
  return kinds;
}

// A subset of the armour kinds: a piece of kind Armor_Head or Armor_Finger, say, is a valid
// EquipmentType but is reported by CheckRecipesAndDrops.
const std::set<EquipmentType>& WorkstationArmorKinds() {
  static const std::set<EquipmentType> kinds = {
      EquipmentType::Armor_Chest,   EquipmentType::Armor_Belt,   EquipmentType::Armor_Boots,
      EquipmentType::Armor_Bracers, EquipmentType::Armor_Gloves, EquipmentType::Armor_Shield};
  return kinds;
}

// Matched exactly, case included, so "Ore" is unknown. A new material category must be added here
// before entries can use it without being reported.
const std::set<std::string>& MaterialCategories() {
  static const std::set<std::string> categories = {"ore",     "ingot",   "part",   "wood",
                                                   "tree",    "leather", "cloth",  "gem",
                                                   "reagent", "stone",   "scroll", "rune"};
  return categories;
}

// The position must be an index into kLists, as nothing checks it here. kAnyEquipment (99) is not
// one and has to go through ListWord.
std::string FileOf(std::size_t position) {
  return std::string(CatalogueLayout::kLists[position].fileName);
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// Walks every entry of the lists with its file and its name for messages.
class Checker {
 public:
  Checker(const Lists& lists, std::vector<CatalogueProblem>& problems)
      : lists_(lists), problems_(problems) {
    // With too few lists there are no materials to index; the map then stays empty and recipe
    // lines are reported as naming unknown materials.
    if (lists_.size() > MA_ItemListsManager::kMaterialList) {
      for (const auto& item : lists_[MA_ItemListsManager::kMaterialList].itemList) {
        // emplace keeps the first entry of a repeated name, the same one FindByName returns.
        materials_.emplace(item.itemName, &item);
      }
    }
  }

  // Constness does not reach through the reference member, so a const Checker can still add
  // problems.
  void Report(std::size_t list, std::size_t index, const MA_Item& item, std::string message) const {
    problems_.push_back(
        {FileOf(list), CatalogueEntryReader::DescribeEntry(index, &item), std::move(message)});
  }

  // Goes by list position, then by entry index. CheckUniqueness relies on this order to treat the
  // earlier entry as the owner and the later one as the duplicate.
  template <typename Visit>
  void ForEach(Visit visit) const {
    for (std::size_t list = 0; list < lists_.size(); ++list) {
      for (std::size_t index = 0; index < lists_[list].itemList.size(); ++index) {
        visit(list, index, lists_[list].itemList[index]);
      }
    }
  }

  const MA_Item* Material(const std::string& name) const {
    const auto found = materials_.find(name);
    return found == materials_.end() ? nullptr : found->second;
  }

  const Lists& lists() const { return lists_; }
  std::vector<CatalogueProblem>& problems() const { return problems_; }

 private:
  const Lists& lists_;
  std::vector<CatalogueProblem>& problems_;
  std::map<std::string, const MA_Item*> materials_;
};

void CheckSorts(const Checker& checker) {
  checker.ForEach([&](std::size_t list, std::size_t index, const MA_Item& item) {
    // The list's position fixes the sort, so an entry placed in the wrong list shows up here.
    const auto expected = CatalogueLayout::kLists[list].sort;
    if (item.sort != expected) {
      checker.Report(list, index, item,
                     "sort is " + Quoted(item.sort) + " but every entry of this list is " +
                         Quoted(std::string(expected)));
    }
  });
}

void CheckUniqueness(const Checker& checker) {
  // The values are the list and entry positions of the first holder. Monsters have a map of their
  // own, so monster 5 and material 5 do not clash, while material 5 and quest 5 do.
  std::map<std::int32_t, std::pair<std::size_t, std::size_t>> ids;
  std::map<std::int32_t, std::pair<std::size_t, std::size_t>> monsterIds;
  std::map<std::string, std::pair<std::size_t, std::size_t>> names;
  checker.ForEach([&](std::size_t list, std::size_t index, const MA_Item& item) {
    auto& space = list == MA_ItemListsManager::kMonsterList ? monsterIds : ids;
    const auto [first, fresh] = space.emplace(item.ID, std::make_pair(list, index));
    // emplace leaves the first holder in place, so of three entries with one ID the second and
    // third are both reported against the first.
    if (!fresh) {
      const auto& other = checker.lists()[first->second.first].itemList[first->second.second];
      checker.Report(list, index, item,
                     "duplicate ID " + std::to_string(item.ID) + ", already used by " +
                         FileOf(first->second.first) + " " +
                         CatalogueEntryReader::DescribeEntry(first->second.second, &other));
    }
    // Unlike IDs, names share one space across all lists, monsters included.
    const auto [firstName, freshName] = names.emplace(item.itemName, std::make_pair(list, index));
    if (!freshName) {
      checker.Report(list, index, item,
                     "duplicate itemName " + Quoted(item.itemName) + ", already used by " +
                         FileOf(firstName->second.first) + " entry " +
                         std::to_string(firstName->second.second));
    }
  });
}

void CheckNumbers(const Checker& checker) {
  checker.ForEach([&](std::size_t list, std::size_t index, const MA_Item& item) {
    if (item.itemName.empty()) checker.Report(list, index, item, "itemName is empty");
    if (item.buyValue < 0 || item.sellValue < 0)
      checker.Report(list, index, item, "buyValue and sellValue must not be negative");
    if (item.smithLevel < 0) checker.Report(list, index, item, "smithLevel must not be negative");
    // Written as a negated range so that NaN, for which both comparisons are false, is reported
    // too.
    if (!(item.dropRate >= 0.0F && item.dropRate <= 1.0F))
      checker.Report(list, index, item, "dropRate must lie in 0..1");
    if (list == MA_ItemListsManager::kMaterialList &&
        !MaterialCategories().contains(item.category)) {
      checker.Report(list, index, item, "unknown material category " + Quoted(item.category));
    }
  });
}

void CheckLine(const Checker& checker, std::size_t list, std::size_t index, const MA_Item& item,
               int line, const char* what) {
  const auto& name = item.itemStats.MaterialName(line);
  const auto amount = item.itemStats.MaterialAmount(line);
  const std::string label = std::string(what) + " line " + std::to_string(line);
  if (amount < 0) {
    checker.Report(list, index, item, label + " has a negative amount");
    return;
  }
  // Amount 0 means the line is unused, whatever name it still carries.
  if (amount == 0) {
    return;
  }
  if (name.empty()) {
    checker.Report(list, index, item, label + " has an amount but names no material");
    return;
  }
  // The drop rate matters for monsters alone: a recipe may name a material with dropRate 0, a drop
  // line may not.
  const auto* material = checker.Material(name);
  if (material == nullptr) {
    checker.Report(list, index, item, label + " names unknown material " + Quoted(name));
  } else if (list == MA_ItemListsManager::kMonsterList && material->dropRate <= 0.0F) {
    checker.Report(list, index, item,
                   label + " names " + Quoted(name) + ", whose dropRate is 0, so it never drops");
  }
}

// Entries of the material, mercenary and quest lists match neither branch, so their material lines
// are not looked at.
void CheckRecipesAndDrops(const Checker& checker) {
  checker.ForEach([&](std::size_t list, std::size_t index, const MA_Item& item) {
    const bool weapons = list == MA_ItemListsManager::kWeaponList;
    const bool armour = list == MA_ItemListsManager::kArmorList;
    if (weapons || armour) {
      const auto& kinds = weapons ? WorkstationWeaponKinds() : WorkstationArmorKinds();
      if (!kinds.contains(item.EquipType)) {
        checker.Report(list, index, item,
                       "EquipType " + std::string(ToString(item.EquipType)) +
                           " is not made at the workstation for this list, so orders for it could "
                           "never be filled");
      }
      if (item.itemStats.material_1_amount == 0) {
        checker.Report(list, index, item,
                       "recipe line 1 is empty; a recipe needs one to three materials");
      }
      for (int line = 4; line <= Stats::kLineCount; ++line) {
        if (item.itemStats.MaterialAmount(line) != 0) {
          checker.Report(list, index, item,
                         "recipe line " + std::to_string(line) +
                             " is used; the workstation reads lines 1 to 3 only");
        }
      }
      // Stricter than CheckNumbers, which accepts 0: level 0 is reported here alone, level -1 by
      // both.
      if (item.smithLevel < 1) {
        checker.Report(list, index, item,
                       "smithLevel must be 1 or more for a piece the workstation makes");
      }
      for (int line = 1; line <= 3; ++line) CheckLine(checker, list, index, item, line, "recipe");
    } else if (list == MA_ItemListsManager::kMonsterList) {
      for (int line = 1; line <= Stats::kLineCount; ++line)
        CheckLine(checker, list, index, item, line, "drop");
    }
  });
}

// The test must come first, since 99 lies beyond the file table that FileOf indexes.
std::string ListWord(std::size_t list) {
  if (list == CatalogueRequirements::kAnyEquipment) return "weapons.json or armor.json";
  return FileOf(list);
}

void CheckRequirements(const Checker& checker) {
  const auto& lists = checker.lists();
  // Problems are added directly here, because a missing entry has no index or item to hand to
  // Report.
  auto& problems = checker.problems();
  for (const auto& need : CatalogueRequirements::Entries()) {
    const MA_Item* found = nullptr;
    std::size_t foundIn = need.list;
    if (need.list == CatalogueRequirements::kAnyEquipment) {
      // Weapons are tried first and armour only if they lack the ID. foundIn then names the list
      // that holds the entry, which the category message needs.
      for (const auto list : {MA_ItemListsManager::kWeaponList, MA_ItemListsManager::kArmorList}) {
        if (!found && list < lists.size() && (found = lists[list].FindByID(need.id)))
          foundIn = list;
      }
    } else if (need.list < lists.size()) {
      found = lists[need.list].FindByID(need.id);
    }
    const std::string entry = "ID " + std::to_string(need.id);
    // The category is compared only once the entry is found, so a need gives one problem at most.
    if (found == nullptr) {
      problems.push_back(
          {ListWord(need.list), entry, "missing; " + std::string(need.usedBy) + " names it"});
    } else if (!need.category.empty() && found->category != need.category) {
      problems.push_back({FileOf(foundIn), entry + " (" + Quoted(found->itemName) + ")",
                          "category is " + Quoted(found->category) + " but " +
                              std::string(need.usedBy) + ", so it must be " +
                              Quoted(std::string(need.category))});
    }
  }
  for (const auto& need : CatalogueRequirements::Names()) {
    // A list that is not there counts as lacking the name; the size test has to precede the
    // indexing.
    if (need.list >= lists.size() ||
        lists[need.list].FindByName(std::string(need.itemName)) == nullptr) {
      problems.push_back({FileOf(need.list), Quoted(std::string(need.itemName)),
                          "missing; " + std::string(need.usedBy)});
    }
  }
  // Without a quest list there is nothing to count. Otherwise the number must match exactly: 27
  // and 29 entries both fail against 28.
  if (lists.size() > MA_ItemListsManager::kQuestList &&
      lists[MA_ItemListsManager::kQuestList].itemList.size() !=
          CatalogueRequirements::kQuestCount) {
    problems.push_back({FileOf(MA_ItemListsManager::kQuestList), "",
                        "holds " +
                            std::to_string(lists[MA_ItemListsManager::kQuestList].itemList.size()) +
                            " entries; the quest window has exactly " +
                            std::to_string(CatalogueRequirements::kQuestCount)});
  }
}

void CheckIcons(const Checker& checker, const std::filesystem::path& contentDir) {
  checker.ForEach([&](std::size_t list, std::size_t index, const MA_Item& item) {
    if (item.itemIcon.empty()) {
      checker.Report(list, index, item, "has no icon");
      return;
    }
    const std::filesystem::path icon(item.itemIcon);
    // Compares whole path parts, so "icons/../x.png" is refused while a file name such as
    // "a..b.png" passes.
    const auto hasParent =
        std::any_of(icon.begin(), icon.end(), [](const auto& part) { return part == ".."; });
    // This has to come before the disk test: joining contentDir with an absolute path yields that
    // absolute path alone, which may well exist outside the content.
    if (icon.is_absolute() || hasParent) {
      checker.Report(
          list, index, item,
          "icon " + Quoted(item.itemIcon) + " must be a path inside the content directory");
    } else if (!std::filesystem::is_regular_file(contentDir / icon)) {
      checker.Report(list, index, item, "icon file " + Quoted(item.itemIcon) + " does not exist");
    }
  });
}

}  // namespace

// The directory serves the icon check alone, so its value does not matter when checkIcons is
// false.
CatalogueValidator::CatalogueValidator(std::filesystem::path contentDir, bool checkIcons)
    : contentDir_(std::move(contentDir)), checkIcons_(checkIcons) {}

std::vector<CatalogueProblem> CatalogueValidator::Validate(
    const std::vector<MA_ItemList>& lists) const {
  std::vector<CatalogueProblem> problems;
  if (lists.size() != CatalogueLayout::kLists.size()) {
    problems.push_back({std::string(CatalogueLayout::kFolder), "",
                        "needs six lists, found " + std::to_string(lists.size())});
  }
  const Checker checker(lists, problems);
  // Problems come out check by check, and within a walk by list and entry, so the problems of one
  // entry may be spread over the result.
  CheckSorts(checker);
  CheckUniqueness(checker);
  CheckNumbers(checker);
  CheckRecipesAndDrops(checker);
  CheckRequirements(checker);
  if (checkIcons_) {
    CheckIcons(checker, contentDir_);
  }
  return problems;
}

}  // namespace anvil
