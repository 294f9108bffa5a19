#pragma once

#include <functional>
#include <vector>

namespace anvil {

// The steps of the restore that belong to shop managers still to be built. Each group stands
// for the manager it is named after and each entry for that manager's own member; when the
// manager lands, the game manager holds a typed pointer to it instead and its group goes.
// An empty entry is a step the restore skips (GameManager::InitSetting says so once).
struct RestoreHooks {
  // The tutorial manager: `StartTutorials`.
  struct TutorialManager {
    std::function<void()> StartTutorials;
  };

  TutorialManager tutorialManager;
};

}  // namespace anvil
