#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <utility>

#include "app/FrontEnd.h"
#include "app/GameRun.h"
#include "app/SdlAudio.h"
#include "core/IntroManager.h"
#include "platform/clock/FakeClock.h"
#include "platform/localization/Localization.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/random/Random.h"
#include "platform/services/FakeGameServices.h"
#include "platform/services/LocalNativeDialogs.h"
#include "platform/services/OverlayQueue.h"
#include "platform/services/ServiceQueue.h"
#include "scenes/GameSession.h"

namespace anvil {

// The real game scene in a headless front end on scriptable services, for a smith who accepted
// the consent screen and has seen both tutorials, so the shop opens at once. The window tests
// and the anvil's label test play on it.
class WindowedGameFixture : public ::testing::Test {
 protected:
  // Opens the front end (with SDL's sound when asked) and starts the game in it; the caller
  // runs its frames.
  void StartWindowedGame(bool withSound) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ASSERT_TRUE(localization.LoadFromContent(ANVILHEART_DEFAULT_CONTENT_DIR).ok());
    preferences.SetInt(IntroManager::kAcceptKey, 1);
    preferences.SetBool("Tutorial_Basic", true);
    preferences.SetBool("Tutorial_Forge", true);
    auto started = FrontEnd::Start({.headless = true,
                                    .audio = withSound,
                                    .width = 1280,
                                    .height = 720,
                                    .contentDir = ANVILHEART_DEFAULT_CONTENT_DIR,
                                    .pictureCacheDir = std::nullopt});
    ASSERT_TRUE(started.ok()) << started.error();
    front = std::move(started).value();
    auto audio = front->OpenAudio(random);
    ASSERT_TRUE(audio.ok()) << audio.error();
    session = std::make_unique<GameSession>(
        PlatformServices{&preferences, &localization, audio.value(), audio.value(), &gameServices,
                         &dialogs, &clock, &random, &completions, &overlays},
        ANVILHEART_DEFAULT_CONTENT_DIR);
    const Status status = session->Start();
    ASSERT_TRUE(status.ok()) << status.message();
    front->Attach(session->engine(), [this](float seconds) { session->Frame(seconds); });
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) front->Frame(GameRun::kHeadlessFrameSeconds);
  }

  void TearDown() override { session.reset(); }

  MemoryPreferenceStore preferences;
  Localization localization;
  FakeGameServices gameServices;
  ServiceQueue completions;
  OverlayQueue overlays{completions};
  LocalNativeDialogs dialogs{overlays};
  FakeClock clock;
  Random random{99};
  std::unique_ptr<FrontEnd> front;
  std::unique_ptr<GameSession> session;  // goes before the front end, whose sound it uses
};

}  // namespace anvil
