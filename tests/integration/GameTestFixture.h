#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/DataController.h"
#include "core/GameManager.h"
#include "core/IntroManager.h"
#include "core/save/PlayerDataSerializer.h"
#include "platform/audio/RecordingAudio.h"
#include "platform/clock/FakeClock.h"
#include "platform/localization/Localization.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/random/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/services/FakeAdNetwork.h"
#include "platform/services/FakeGameServices.h"
#include "platform/services/FakeInAppPurchases.h"
#include "platform/services/FakeLocalNotifications.h"
#include "platform/services/FakeRatingPrompt.h"
#include "platform/services/FakeVideoAds.h"
#include "platform/services/LocalNativeDialogs.h"
#include "platform/services/OverlayQueue.h"
#include "platform/services/ServiceQueue.h"
#include "platform/ui/EventSystem.h"
#include "scenes/GameSession.h"

namespace anvil {

// Runs the real game scene on the shipped content, headless, on services a test can script:
// in-memory game services and preferences, a recording audio mixer, a fake clock, a seeded
// random source, and the local dialogs, which show in the scene like any other widget. Tests
// click and drag through the scene's input dispatch and advance time, as a player would.
class GameTestFixture : public ::testing::Test {
 protected:
  static constexpr const char* kSlot = "MY_SAVE_GAME";

  void SetUp() override {
    const Status loaded = localization.LoadFromContent(ANVILHEART_DEFAULT_CONTENT_DIR);
    ASSERT_TRUE(loaded.ok()) << loaded.message();
    localization.SetLanguage("en");
    // No ad loads until a test releases it: the picture ad shown at start would otherwise
    // pause every test's game.
    ads.Calls().Hold();
    // The player accepted the consent screen on an earlier start, so the game opens on the
    // shop; the intro's own tests take the key away.
    preferences.SetInt(IntroManager::kAcceptKey, 1);
    // The smith of most tests has been through both tutorials; the tutorial's own tests start
    // from a newcomer's preferences (ForgetTutorials).
    preferences.SetBool("Tutorial_Basic", true);
    preferences.SetBool("Tutorial_Forge", true);
  }

  // A player who has seen neither tutorial.
  void ForgetTutorials() {
    preferences.DeleteKey("Tutorial_Basic");
    preferences.DeleteKey("Tutorial_Forge");
  }

  void TearDown() override { session.reset(); }

  // Starts the game and lets the load and the restore run.
  void StartGame(float settleSeconds = 1.0f) {
    GameServices* const slots = gameServicesInUse ? gameServicesInUse : &gameServices;
    services = PlatformServices{&preferences, &localization, &audio,        &audio,
                                slots,        &dialogs,      &clock,        &random,
                                &completions, &overlays,     &notifications};
    services.store = &store;
    services.ads = &ads;
    services.videoAds = &videoAds;
    services.ratingPrompt = ratingPrompt ? ratingPrompt : &fakeRatingPrompt;
    session = std::make_unique<GameSession>(services, ANVILHEART_DEFAULT_CONTENT_DIR);
    const Status started = session->Start();
    ASSERT_TRUE(started.ok()) << started.message();
    Run(settleSeconds);
  }

  // Ends the run, as closing the game does, keeping the services (and so the stored slot).
  void StopGame() { session.reset(); }

  void Run(float seconds) { session->Run(seconds); }

  GameManager& game() const { return *GameManager::Instance(); }
  PlayerData& record() const { return session->dataController().playerData; }
  Scene& scene() const { return session->gameScene(); }
  EventSystem& input() const { return *EventSystem::For(session->gameScene()); }

  GameObject& Object(const std::string& name) const {
    GameObject* object = scene().Find(name);
    if (!object) throw std::runtime_error("no live object named " + name);
    return *object;
  }

  // Clicks the live object of that name through the input dispatch.
  void Click(const std::string& name) {
    input().Click(Object(name));
    Run(0.05f);
  }

  // The record stored in the slot, read back.
  PlayerData StoredRecord() const {
    const auto bytes = gameServices.SlotBytes(kSlot);
    if (!bytes) throw std::runtime_error("nothing is stored in the slot");
    Result<PlayerData> read = PlayerDataSerializer::Deserialize(*bytes);
    if (!read.ok()) throw std::runtime_error("the stored record does not read: " + read.error());
    return std::move(read).value();
  }

  void StoreRecord(const PlayerData& data) {
    gameServices.SetSlotBytes(kSlot, PlayerDataSerializer::Serialize(data));
  }

  MemoryPreferenceStore preferences;
  Localization localization;
  RecordingAudio audio;
  FakeGameServices gameServices;
  GameServices* gameServicesInUse = nullptr;  // set to play on other game services than the fake
  ServiceQueue completions;
  OverlayQueue overlays{completions};
  LocalNativeDialogs dialogs{overlays};
  FakeClock clock;
  Random random{1234};
  FakeLocalNotifications notifications{clock};
  FakeInAppPurchases store;
  FakeAdNetwork ads;
  FakeVideoAds videoAds;
  FakeRatingPrompt fakeRatingPrompt;
  RatingPrompt* ratingPrompt = nullptr;  // a test's own prompt; the fake when unset
  PlatformServices services;
  std::unique_ptr<GameSession> session;
};

}  // namespace anvil
