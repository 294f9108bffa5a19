/*
 * Passes line on to the reached callback only while isOnTutorial is set.
 */
#include "crafting/TutorialSeam.h"

#include "core/GameManager.h"

namespace anvil {

void TutorialSeam::Reach(const GameManager* game, int line) const {
  if (!game || !game->isOnTutorial || !reached) return;
  reached(line);
}

}  // namespace anvil
