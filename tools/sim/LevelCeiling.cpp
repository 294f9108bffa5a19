/*
 * Works out, from the running game's item lists and manager values, the smith level at which each
 * of four kinds of content is exhausted, and words the result for a report. Of fills the four
 * openers, Highest picks the largest, and Describe names that one first and lists the rest in
 * brackets. An opener whose manager or list is absent keeps level 0, so it can't outrank one with
 * a positive level.
 */
#include "tools/sim/LevelCeiling.h"

#include <algorithm>
#include <array>

#include "adventure/AdventureManager.h"
#include "core/GameManager.h"
#include "items/ItemDatabase.h"
#include "items/catalogue/MA_ItemList.h"
#include "progression/SkillManager.h"

namespace anvil {
namespace {

// A missing or empty list gives 0, as does one whose levels are all negative, because the maximum
// starts from 0.
int HighestSmithLevel(const MA_ItemList* list) {
  int highest = 0;
  if (!list) return highest;
  for (const MA_Item& item : list->itemList) highest = std::max(highest, item.smithLevel);
  return highest;
}

}  // namespace

LevelCeiling LevelCeiling::Of(const GameManager& game) {
  LevelCeiling ceiling;
  if (const ItemDatabase* database = ItemDatabase::Instance()) {
    ceiling.recipes.level =
        std::max(HighestSmithLevel(database->_WeaponList), HighestSmithLevel(database->_ArmorList));
  }
  // The wording is set outside the check, so Describe has text for this opener even when its level
  // stayed 0.
  ceiling.recipes.what = "the last recipes";
  if (const AdventureManager* adventure = game.adventureManager) {
    ceiling.expeditions.level = adventure->adventureLimitLevel;
    // A mercenary is hireable once its level is below the smith's level + howManyByLevelPlus.
    const int last = HighestSmithLevel(adventure->_MercenaryList);
    // With a last mercenary of level 30 and howManyByLevelPlus 5 this gives 26: 30 < 26 + 5 holds,
    // while 30 < 25 + 5 does not. Without a mercenary the level stays 0.
    if (last > 0) ceiling.mercenaries.level = last - adventure->howManyByLevelPlus + 1;
  }
  ceiling.expeditions.what = "the expeditions";
  ceiling.mercenaries.what = "the last mercenary for hire";
  if (const SkillManager* skills = game.skillManager) {
    int points = 0;
    for (int k = 0; k < SkillManager::kSkills; ++k) points += std::max(0, skills->LimitOf(k));
    // One point with every level-up whose new level is a multiple of skillpointLevel; with 1,
    // a smith at level L has had L - 1.
    const int every = std::max(1, skills->skillpointLevel);
    // For 40 points, a skillpointLevel of 3 gives level 120, and a skillpointLevel of 1 gives
    // level 41.
    ceiling.skills.level = every == 1 ? points + 1 : points * every;
  }
  ceiling.skills.what = "the skill point that brings the last skill to its limit";
  return ceiling;
}

// max_element yields an iterator to a pointer, hence the double dereference. On a tie the earliest
// in the array wins, skills first. The reference points into this object, so it must not outlive
// it.
const LevelCeiling::Opener& LevelCeiling::Highest() const {
  const std::array<const Opener*, 4> all{&skills, &recipes, &mercenaries, &expeditions};
  return **std::max_element(all.begin(), all.end(),
                            [](const Opener* a, const Opener* b) { return a->level < b->level; });
}

std::string LevelCeiling::Describe() const {
  const Opener& top = Highest();
  std::string text = "the highest level the content offers: " + std::to_string(top.level) +
                     ", the level of " + top.what + " (levels have no cap; ";
  bool first = true;
  for (const Opener* each : {&recipes, &mercenaries, &skills, &expeditions}) {
    // Compared by address, so an opener that merely ties with the top one is still listed.
    if (each == &top) continue;
    if (!first) text += ", ";
    first = false;
    text += each->what + " at " + std::to_string(each->level);
  }
  return text + ")\n";
}

}  // namespace anvil
