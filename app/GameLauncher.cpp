/*
 * Carries a launch from checked options to an exit code. A replay branches off at once; otherwise
 * the script is parsed first, then the data folder, seed, texts and language are settled, and the
 * front end, sound and session are built on them. The session's engine is attached before the
 * window hooks are connected, because attaching creates the translator that holds them. After the
 * loop the window's placement is stored while the window still exists.
 */
#include "app/GameLauncher.h"

#include <spdlog/spdlog.h>

#include "app/FrontEnd.h"
#include "app/GameRun.h"
#include "app/LocalPlatform.h"
#include "app/RasterCache.h"
#include "app/ReplayRun.h"
#include "app/ScriptParser.h"
#include "app/SdlAudio.h"
#include "app/WindowPlacement.h"
#include "core/GameManager.h"
#include "options/OptionManager.h"
#include "platform/engine/Engine.h"
#include "scenes/GameSession.h"

namespace anvil {

namespace {

int Fail(const std::string& message) {
  spdlog::error("{}", message);
  return 1;
}

}  // namespace

// Needs an attached front end. The game manager is looked up on every call, so the hooks do
// nothing to a game that is not there.
void GameLauncher::ConnectWindowHooks(FrontEnd& front, Engine& engine) {
  front.input().onFocusLost = [] {
    if (GameManager* game = GameManager::Instance()) game->Game_Pause();
  };
  front.input().onFocusGained = [] {
    if (GameManager* game = GameManager::Instance()) game->Game_Resume();
  };
  // Closing the window asks the question the back key asks; closing it again while the
  // question is open saves and quits without waiting for an answer.
  front.input().onCloseRequested = [&engine] {
    GameManager* game = GameManager::Instance();
    // On the first close, ApplicationQuit() returning true keeps the game running. On the second
    // the question is open, so this line is passed and the game saves and quits. If
    // ApplicationQuit() returns false, the first close already does so.
    if (game && !game->QuitQuestionOpen() && game->ApplicationQuit()) return;
    if (game) game->Save();
    engine.Quit();
  };
}

int GameLauncher::Launch(const LaunchOptions& options) {
  if (options.replay) return ReplayRun::Run(options);
  GameRun::Plan plan;
  plan.headless = options.headless;
  plan.frames = options.frames;
  plan.screenshot = options.screenshot;
  if (options.script) {
    auto script = ScriptParser::ParseFile(*options.script);
    if (!script) {
      spdlog::error("{}", script.error());
      // An unreadable script exits with 2, while failures through Fail() exit with 1. It is parsed
      // before the data folder is opened.
      return 2;
    }
    plan.script = std::move(script).value();
    plan.scriptName = options.script->string();
  }
  const auto dataDir = DataDirectory::Open(options.dataDir);
  if (!dataDir) return Fail(dataDir.error());

  // The seed is logged whether given or taken from the clock, so the same one can be asked for
  // again.
  const std::uint32_t seed = options.seed ? *options.seed : Random::SeededFromClock().Seed();
  spdlog::info("random seed {}", seed);
  LocalPlatform platform(dataDir.value(), seed);
  if (const Status loaded = platform.localization.LoadFromContent(options.contentDir);
      !loaded.ok()) {
    return Fail("the texts do not load:\n" + loaded.message());
  }
  // --lang is for this run; without it the language the player chose in the options is used.
  if (!options.language.empty()) {
    platform.localization.SetLanguage(options.language);
  } else {
    OptionManager::ApplyStoredLanguage(platform.preferences, platform.localization);
  }
  spdlog::info("language {}", platform.localization.CurrentLanguage());

  // A windowed run opens where the last one closed (its size unless --window names one).
  const std::optional<WindowPlacement> stored =
      options.headless ? std::nullopt : WindowPlacement::Load(platform.preferences);
  // With 1600x900 stored, a run without --window opens at that size. With --window the given size
  // is used, but the stored position and fullscreen state still apply.
  const bool storedSize = stored && !options.windowSizeGiven;
  auto started = FrontEnd::Start({.headless = options.headless,
                                  .width = storedSize ? stored->width : options.windowWidth,
                                  .height = storedSize ? stored->height : options.windowHeight,
                                  .x = stored ? stored->x : std::nullopt,
                                  .y = stored ? stored->y : std::nullopt,
                                  .fullscreen = stored && stored->fullscreen,
                                  .contentDir = options.contentDir,
                                  .pictureCacheDir = RasterCache::DefaultFolder()});
  if (!started) return Fail(started.error());
  FrontEnd& front = *started.value();
  const auto audio = front.OpenAudio(platform.random);
  if (!audio) return Fail(audio.error());

  // Declared after the front end, so the game goes first and its last calls still find the
  // sound.
  front.SetTextLanguage(platform.localization.CurrentLanguage());
  const auto languageHook = platform.localization.LanguageChanged().AddListener(
      [&front](const std::string& code) { front.SetTextLanguage(code); });
  GameSession session(platform.Services(*audio.value()), options.contentDir);
  if (const Status status = session.Start(); !status.ok()) return Fail(status.message());
  front.Attach(session.engine(), [&session](float seconds) { session.Frame(seconds); });
  ConnectWindowHooks(front, session.engine());
  const int exitCode = GameRun::Run(front, plan);
  if (!options.headless) front.window().Placement().Save(platform.preferences);
  // The listener refers to `front`, which is destroyed before `platform` and its localization.
  platform.localization.LanguageChanged().RemoveListener(languageHook);
  return exitCode;
}

}  // namespace anvil
