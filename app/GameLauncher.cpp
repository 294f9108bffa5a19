#include "app/GameLauncher.h"

#include <spdlog/spdlog.h>

#include "app/FrontEnd.h"
#include "app/GameRun.h"
#include "app/ScriptParser.h"
#include "app/SdlAudio.h"
#include "platform/localization/Localization.h"
#include "platform/random/Random.h"
#include "platform/services/OverlayQueue.h"
#include "platform/services/ServiceQueue.h"
#include "platform/storage/DataDirectory.h"
#include "platform/ui/Camera.h"
#include "platform/ui/EventSystem.h"

namespace anvil {

namespace {

// What the game scene is built with; lives as long as the run.
struct GameServices {
  explicit GameServices(std::uint32_t seed) : random(seed), overlays(completions) {}

  Random random;
  Localization localization;
  ServiceQueue completions;
  OverlayQueue overlays;
};

void BuildGameScene(Scene& scene, GameServices&, FrontEnd&) {
  // The shop's scene builder is wired here once it is part of the build; until then the game
  // scene holds only its camera and input dispatch.
  spdlog::warn("the shop's scene builder is not in this build: the game scene is empty");
  GameObject* camera = scene.CreateObject("Main Camera");
  camera->tag = Camera::kMainCameraTag;
  camera->AddComponent<Camera>();
  scene.CreateObject("EventSystem")->AddComponent<EventSystem>();
}

int Fail(const std::string& message) {
  spdlog::error("{}", message);
  return 1;
}

}  // namespace

int GameLauncher::Launch(const LaunchOptions& options) {
  GameRun::Plan plan;
  plan.headless = options.headless;
  plan.frames = options.frames;
  plan.screenshot = options.screenshot;
  if (options.script) {
    auto script = ScriptParser::ParseFile(*options.script);
    if (!script) {
      spdlog::error("{}", script.error());
      return 2;
    }
    plan.script = std::move(script).value();
    plan.scriptName = options.script->string();
  }
  const auto dataDir = DataDirectory::Open(options.dataDir);
  if (!dataDir) return Fail(dataDir.error());

  const std::uint32_t seed = options.seed ? *options.seed : Random::SeededFromClock().Seed();
  spdlog::info("random seed {}", seed);
  GameServices services(seed);
  if (const Status loaded = services.localization.LoadFromContent(options.contentDir); !loaded.ok()) {
    return Fail("the texts do not load:\n" + loaded.message());
  }
  if (!options.language.empty()) services.localization.SetLanguage(options.language);

  auto started = FrontEnd::Start({.headless = options.headless,
                                  .width = options.windowWidth,
                                  .height = options.windowHeight,
                                  .contentDir = options.contentDir});
  if (!started) return Fail(started.error());
  FrontEnd& front = *started.value();
  if (const auto audio = front.OpenAudio(services.random); !audio) return Fail(audio.error());
  front.SetOverlays(&services.overlays);
  front.afterFrame = [&services](float) { services.completions.Drain(); };

  front.engine().RegisterScene("Game", [&services, &front](Scene& scene) {
    BuildGameScene(scene, services, front);
  });
  front.engine().LoadSceneNow("Game");
  return GameRun::Run(front, plan);
}

}  // namespace anvil
