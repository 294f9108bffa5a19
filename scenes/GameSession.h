#pragma once

#include <filesystem>
#include <memory>

#include "items/catalogue/MA_ItemListsManager.h"
#include "platform/PlatformServices.h"
#include "platform/engine/Engine.h"
#include "platform/storage/Status.h"
#include "scenes/SceneValues.h"

namespace anvil {

class DataController;

// One run of the game: the engine, the catalogue, the persistent save controller and the
// scenes, on the platform services it is given. The front end runs one with the local
// services and draws it; integration tests run one with fakes and play it through the same
// input dispatch. Start loads the content and the game scene; Frame advances one frame and
// delivers the services' completions on the game's thread.
class GameSession {
 public:
  GameSession(PlatformServices services, std::filesystem::path contentDir);
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;
  ~GameSession();

  // Loads the content (an error names the file, the entry and the problem) and the game
  // scene.
  Status Start();

  // One frame of `seconds`, then the completions it caused.
  void Frame(float seconds);
  // Frames of `step` until `seconds` have passed.
  void Run(float seconds, float step = 1.0f / 60.0f);

  Engine& engine() { return engine_; }
  // The scene being played: the shop, or the intro while consent is still to be given.
  Scene& gameScene() { return *engine_.activeScene(); }
  DataController& dataController() { return *dataController_; }
  const PlatformServices& services() const { return services_; }
  const std::filesystem::path& contentDir() const { return contentDir_; }

  static constexpr const char* kGameScene = "Game";
  static constexpr const char* kIntroScene = "Intro";

 private:
  void DeliverCompletions();

  PlatformServices services_;
  std::filesystem::path contentDir_;
  SceneValues values_;
  MA_ItemListsManager catalogue_;
  bool catalogueAdopted_ = false;
  Engine engine_;
  DataController* dataController_ = nullptr;
};

}  // namespace anvil
