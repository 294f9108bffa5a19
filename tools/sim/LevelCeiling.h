#pragma once

#include <string>

namespace anvil {

class GameManager;

// The highest level the game's content offers. Levels have no cap and the experience each
// needs keeps growing, so the highest level worth reaching is the last one that opens
// something: the last recipe's smith level, the level at which the last mercenary can be
// hired, the level whose skill point lets the last skill reach its limit, and the level that
// opens the expeditions. Read from the running game (its catalogue and its managers' values),
// so it follows the content. The sim prints it and the time the run took to reach it.
class LevelCeiling {
 public:
  struct Opener {
    int level = 0;
    std::string what;  // what that level opens, as the report says it
  };

  // The openers of the game as it runs; absent managers open nothing.
  static LevelCeiling Of(const GameManager& game);

  Opener recipes;      // the last recipe's smith level
  Opener mercenaries;  // the level from which the last mercenary can be hired
  Opener skills;       // the level whose skill point brings every skill to its limit
  Opener expeditions;  // the level at which the expeditions open

  // The highest of them, and one line naming it with its reason and the others.
  const Opener& Highest() const;
  std::string Describe() const;
};

}  // namespace anvil
