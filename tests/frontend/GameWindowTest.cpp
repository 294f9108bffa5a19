#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <utility>
#include <vector>

#include "app/FrontEnd.h"
#include "app/GameLauncher.h"
#include "app/GameRun.h"
#include "app/ScriptParser.h"
#include "app/SdlAudio.h"
#include "core/GameManager.h"
#include "items/ItemDatabase.h"
#include "items/ItemSlotManager.h"
#include "platform/clock/FakeClock.h"
#include "platform/localization/Localization.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/random/Random.h"
#include "platform/services/FakeGameServices.h"
#include "platform/services/LocalNativeDialogs.h"
#include "platform/services/OverlayQueue.h"
#include "platform/services/ServiceQueue.h"
#include "platform/ui/EventSystem.h"
#include "scenes/GameSceneBuilder.h"
#include "scenes/GameSession.h"

namespace anvil {
namespace {

// The real game scene in a headless front end with its SDL sound, on scriptable services.
class GameWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ASSERT_TRUE(localization.LoadFromContent(ANVILHEART_DEFAULT_CONTENT_DIR).ok());
    auto started = FrontEnd::Start({.headless = true,
                                    .audio = true,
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
    GameLauncher::ConnectWindowHooks(*front, session->engine());
    for (int i = 0; i < 60; ++i) front->Frame(GameRun::kHeadlessFrameSeconds);
  }

  void TearDown() override { session.reset(); }

  void Send(Uint32 type, Uint8 windowEvent = 0) {
    SDL_Event event{};
    event.type = type;
    event.window.event = windowEvent;
    SDL_PushEvent(&event);
    front->Frame(GameRun::kHeadlessFrameSeconds);
  }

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

TEST_F(GameWindowTest, LosingFocusPausesTheGameAndItsSoundAndFocusResumesThem) {
  GameManager* game = GameManager::Instance();
  ASSERT_NE(game, nullptr);
  ASSERT_FALSE(game->IsPaused());
  Send(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_LOST);
  EXPECT_TRUE(game->IsPaused());
  EXPECT_EQ(front->audio()->CurrentSnapshot(), "Paused");
  const float pausedAt = session->engine().time();
  for (int i = 0; i < 30; ++i) front->Frame(GameRun::kHeadlessFrameSeconds);
  EXPECT_FLOAT_EQ(session->engine().time(), pausedAt);
  Send(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_GAINED);
  EXPECT_FALSE(game->IsPaused());
  EXPECT_EQ(front->audio()->CurrentSnapshot(), "Unpaused");
}

TEST_F(GameWindowTest, ClosingTheWindowSavesAndEndsTheRun) {
  EXPECT_FALSE(gameServices.SlotBytes("MY_SAVE_GAME").has_value()) << "a fresh game has not saved yet";
  Send(SDL_QUIT);
  EXPECT_TRUE(gameServices.SlotBytes("MY_SAVE_GAME").has_value());
  EXPECT_TRUE(session->engine().quitRequested());
  GameRun::Plan plan;
  plan.headless = true;
  plan.frames = 1000;
  EXPECT_EQ(GameRun::Run(*front, plan), 0);  // returns at once
}

TEST_F(GameWindowTest, TheBackKeyAsksToQuitAndTheDialogAnswersThroughThePointer) {
  auto script = ScriptParser::ParseText(
      "key escape\nwait 0.3\n", "quit");
  ASSERT_TRUE(script.ok()) << script.error();
  GameRun::Plan plan;
  plan.headless = true;
  plan.script = std::move(script).value();
  ASSERT_EQ(GameRun::Run(*front, plan), 0);
  ASSERT_EQ(overlays.Items().size(), 1u);
  EXPECT_EQ(overlays.Items().front().buttons.size(), 2u);
  EXPECT_TRUE(GameManager::Instance()->IsPaused());

  // "No" resumes the game and closes the dialog.
  script = ScriptParser::ParseText("click-object Button_1\nwait 0.3\n", "answer");
  ASSERT_TRUE(script.ok()) << script.error();
  plan.script = std::move(script).value();
  ASSERT_EQ(GameRun::Run(*front, plan), 0);
  EXPECT_TRUE(overlays.Items().empty());
  EXPECT_FALSE(GameManager::Instance()->IsPaused());
  EXPECT_FALSE(session->engine().quitRequested());
}

// While the game is played, every frame drawn by repainting only its changes shows exactly what
// a whole repaint of the same moment shows: the inventory opening, a tooltip, the camera moving.
TEST_F(GameWindowTest, FramesRepaintedInPartsMatchWholeRepaintsWhilePlaying) {
  ASSERT_TRUE(front->window().software());
  EventSystem* input = EventSystem::Find(session->engine());
  ASSERT_NE(input, nullptr);
  Scene& scene = session->gameScene();
  const auto click = [&](const char* name) {
    GameObject* target = scene.Find(name);
    ASSERT_NE(target, nullptr) << name;
    input->Click(*target);
  };
  GameManager* game = GameManager::Instance();
  ASSERT_NE(game, nullptr);
  for (int id = 1, added = 0; id < 500 && added < 6; ++id) {
    if (MA_Item* item = ItemDatabase::Instance()->GetByItemID(id)) {
      game->AddItem(item, 2);
      ++added;
    }
  }
  const std::vector<std::pair<const char*, std::function<void()>>> steps = {
      {"inventory opens", [&] { click(GameSceneBuilder::kInventoryButton); }},
      {"a tooltip shows",
       [&] {
         for (ItemSlotManager* slot : scene.root().GetComponentsInChildren<ItemSlotManager>()) {
           if (slot->IsAssigned()) {
             input->Click(slot->gameObject());
             break;
           }
         }
       }},
      {"inventory closes", [&] { click(GameSceneBuilder::kInventoryButton); }},
      {"camera moves right", [&] { click(GameSceneBuilder::kRightButton); }},
      {"camera comes home", [&] { click(GameSceneBuilder::kHomeButton); }},
  };
  int partial = 0;
  for (const auto& [name, act] : steps) {
    SCOPED_TRACE(name);
    act();
    for (int frame = 0; frame < 45; ++frame) {
      const SurfacePtr stepped = front->Frame(GameRun::kHeadlessFrameSeconds, true);
      if (!front->renderer().lastRepaint().whole) ++partial;
      if (frame % 5 != 0) continue;
      front->renderer().Invalidate();
      const SurfacePtr whole = front->Capture();
      ASSERT_EQ(stepped->h, whole->h);
      for (int y = 0; y < stepped->h; ++y) {
        const auto* a = static_cast<const Uint8*>(stepped->pixels) + y * stepped->pitch;
        const auto* b = static_cast<const Uint8*>(whole->pixels) + y * whole->pitch;
        ASSERT_EQ(std::memcmp(a, b, static_cast<std::size_t>(stepped->w) * 4), 0)
            << "frame " << frame << " differs on row " << y;
      }
    }
  }
  EXPECT_GT(partial, 0);
}

}  // namespace
}  // namespace anvil
