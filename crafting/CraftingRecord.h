#pragma once

namespace anvil {

class GameManager;
struct MA_Item;
struct PlayerData;

// What the stations' games read from and write to the player's record: the smith's level and
// skill points, and taking goods that were dropped into a station's slot out of the record and
// the held list (the inventory grid let go of them at the drop). Used by Forge_Blow, Hammer and
// Axe.
class CraftingRecord {
 public:
  explicit CraftingRecord(const GameManager* game) : game_(game) {}

  // The live record, or none before the game has one.
  PlayerData* Record() const;
  // Points in skill k (0 outside the record's skills or without a record).
  int SkillPoints(int skill) const;
  // The smith's level (1 without a record).
  int Level() const;
  // Takes `amount` pieces of `item` of `grade` out of the record and the held list.
  void Consume(MA_Item* item, int amount, int grade) const;

 private:
  const GameManager* game_;
};

}  // namespace anvil
