#pragma once

#include <functional>

namespace anvil {

class GameManager;

// The steps of a station's game that the tutorial waits for (the ore melted, the heat full,
// the ingots taken, …): each game calls Reach with the tutorial's line number at that step.
// While the game is not on a tutorial, or the scene has no tutorial to hear it (`reached`
// unset), nothing happens. Held by the furnace, the anvil and the chopping block.
struct TutorialSeam {
  std::function<void(int line)> reached;

  void Reach(const GameManager* game, int line) const;
};

}  // namespace anvil
