/*
 * Plays the real game scene in a headless window and checks that window events, the back key and
 * the pointer reach the game, and that the drawn picture stays right meanwhile. A test drives it
 * by pushing SDL events through Send, by running a script through GameRun::Run, or by performing
 * the acts of PlayerSteps and stepping the front end itself. All of these work on the same
 * session, front end and overlays, so a pause or an open dialog left by one call is still there
 * for the next.
 */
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
#include "app/drawers/CanvasPlacements.h"
#include "core/GameManager.h"
#include "core/IntroManager.h"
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
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "scenes/GameSceneBuilder.h"
#include "scenes/GameSession.h"
#include "tests/frontend/WindowedGameFixture.h"

namespace anvil {
namespace {

// The real game scene in a headless front end with its SDL sound, on scriptable services.
class GameWindowTest : public WindowedGameFixture {
 protected:
  void SetUp() override {
    StartWindowedGame(true);
    // The hooks need the session's engine, so the game has to be started first.
    GameLauncher::ConnectWindowHooks(*front, session->engine());
    Frames(60);
  }

  // Runs one frame after pushing the event, because the queue is read by the frame; the effects
  // can be checked as soon as this returns. The windowEvent argument has a meaning only for
  // SDL_WINDOWEVENT and stays 0 for SDL_QUIT.
  void Send(Uint32 type, Uint8 windowEvent = 0) {
    SDL_Event event{};
    event.type = type;
    event.window.event = windowEvent;
    SDL_PushEvent(&event);
    front->Frame(GameRun::kHeadlessFrameSeconds);
  }

  // A player's first steps, each followed by frames of play: goods in the bag, the inventory
  // opened and a tooltip shown (its fade, the scroll view's clip), the inventory closed, the
  // camera moved away and back.
  std::vector<std::pair<const char*, std::function<void()>>> PlayerSteps() {
    // EXPECT is used in this method, as gtest's ASSERT can only return from a void function. The
    // click lambda is void, so it may assert.
    EventSystem* input = EventSystem::Find(session->engine());
    EXPECT_NE(input, nullptr);
    Scene& scene = session->gameScene();
    // The steps run after this method has returned, so they hold the pointer by value and the
    // session's own scene. The name is looked up at the click, not when the list is made.
    const auto click = [input, &scene](const char* name) {
      GameObject* target = scene.Find(name);
      ASSERT_NE(target, nullptr) << name;
      input->Click(*target);
    };
    GameManager* game = GameManager::Instance();
    EXPECT_NE(game, nullptr);
    // Ids may have gaps, so the walk skips those without an item and stops once six kinds, two of
    // each, are in the bag. This happens while the list is built, before its first step is
    // performed.
    for (int id = 1, added = 0; game && id < 500 && added < 6; ++id) {
      if (MA_Item* item = ItemDatabase::Instance()->GetByItemID(id)) {
        game->AddItem(item, 2);
        ++added;
      }
    }
    // The order matters: the same button opens and closes the inventory, so the tooltip step must
    // stand between those two clicks.
    return {
        {"inventory opens", [click] { click(GameSceneBuilder::kInventoryButton); }},
        {"a tooltip shows",
         [input, &scene] {
           for (ItemSlotManager* slot : scene.root().GetComponentsInChildren<ItemSlotManager>()) {
             if (slot->IsAssigned()) {
               input->Click(slot->gameObject());
               break;
             }
           }
         }},
        {"inventory closes", [click] { click(GameSceneBuilder::kInventoryButton); }},
        {"camera moves right", [click] { click(GameSceneBuilder::kRightButton); }},
        {"camera comes home", [click] { click(GameSceneBuilder::kHomeButton); }},
    };
  }
};

TEST_F(GameWindowTest, LosingFocusPausesTheGameAndItsSoundAndFocusResumesThem) {
  GameManager* game = GameManager::Instance();
  ASSERT_NE(game, nullptr);
  ASSERT_FALSE(game->IsPaused());
  Send(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_LOST);
  EXPECT_TRUE(game->IsPaused());
  EXPECT_EQ(front->audio()->CurrentSnapshot(), "Paused");
  // Read after the frame that handled the focus loss, so the thirty frames that follow must add
  // nothing to it.
  const float pausedAt = session->engine().time();
  for (int i = 0; i < 30; ++i) front->Frame(GameRun::kHeadlessFrameSeconds);
  EXPECT_FLOAT_EQ(session->engine().time(), pausedAt);
  Send(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_GAINED);
  EXPECT_FALSE(game->IsPaused());
  EXPECT_EQ(front->audio()->CurrentSnapshot(), "Unpaused");
}

TEST_F(GameWindowTest, ClosingTheWindowSavesAndAsksTheQuitQuestion) {
  // Shows that the save found below was made by the close itself.
  EXPECT_FALSE(gameServices.SlotBytes("MY_SAVE_GAME").has_value())
      << "a fresh game has not saved yet";
  Send(SDL_QUIT);
  EXPECT_TRUE(gameServices.SlotBytes("MY_SAVE_GAME").has_value());
  EXPECT_FALSE(session->engine().quitRequested());
  // Must be fatal, since front() on an empty list is undefined.
  ASSERT_EQ(overlays.Items().size(), 1u);
  EXPECT_EQ(overlays.Items().front().message, localization.Translate("Noti_Quit"));
  EXPECT_TRUE(GameManager::Instance()->IsPaused());

  // "Yes" ends the run.
  auto script = ScriptParser::ParseText("click-object Button_0\nwait 0.1\n", "answer");
  ASSERT_TRUE(script.ok()) << script.error();
  GameRun::Plan plan;
  plan.headless = true;
  plan.script = std::move(script).value();
  EXPECT_EQ(GameRun::Run(*front, plan), 0);
  EXPECT_TRUE(session->engine().quitRequested());
}

TEST_F(GameWindowTest, ClosingTheWindowAgainWhileTheQuestionIsOpenSavesAndQuits) {
  Send(SDL_QUIT);
  ASSERT_EQ(overlays.Items().size(), 1u);
  ASSERT_FALSE(session->engine().quitRequested());
  Send(SDL_QUIT);
  EXPECT_TRUE(session->engine().quitRequested());
  EXPECT_TRUE(gameServices.SlotBytes("MY_SAVE_GAME").has_value());
  GameRun::Plan plan;
  plan.headless = true;
  // An upper bound only: it keeps the loop finite even if the quit request did not end it.
  plan.frames = 1000;
  EXPECT_EQ(GameRun::Run(*front, plan), 0);  // returns at once
}

TEST_F(GameWindowTest, TheBackKeyAsksToQuitAndTheDialogAnswersThroughThePointer) {
  auto script = ScriptParser::ParseText("key escape\nwait 0.3\n", "quit");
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
  // The plan is reused with a new script, and the dialog opened by the first run is still waiting
  // on the same front end.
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
  const auto steps = PlayerSteps();
  // Counts frames that were not repainted whole, so the test cannot pass by comparing whole
  // repaints with each other.
  int partial = 0;
  for (const auto& [name, act] : steps) {
    SCOPED_TRACE(name);
    act();
    for (int frame = 0; frame < 45; ++frame) {
      const SurfacePtr stepped = front->Frame(GameRun::kHeadlessFrameSeconds, true);
      // Has to be read before the Capture below, which draws again and replaces the last repaint.
      if (!front->renderer().lastRepaint().whole) ++partial;
      // Compares frames 0, 5 and so on to 40, nine for each step. The frames between build on one
      // another's partial repaints, so an error left by one can still be seen at the next
      // comparison.
      if (frame % 5 != 0) continue;
      // Makes the next drawing a whole one; Capture takes no time step, so both pictures show the
      // same moment.
      front->renderer().Invalidate();
      const SurfacePtr whole = front->Capture();
      ASSERT_EQ(stepped->h, whole->h);
      // Goes row by row because the pitch may be wider than the four bytes a pixel need, and the
      // padding is not part of the picture.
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

TEST_F(GameWindowTest, PlacementsWorkedOutDownEachCanvasMatchWhatEachObjectFindsItself) {
  // The scene renderer places each widget from its parent's placement; every object of every
  // live canvas must land where, and as faded and clipped as, it would find for itself.
  int faded = 0;
  // One object serves all canvases, and Start begins anew at each canvas.
  CanvasPlacements placements;
  for (const auto& [name, act] : PlayerSteps()) {
    SCOPED_TRACE(name);
    act();
    for (int frame = 0; frame < 30; ++frame) {
      front->Frame(GameRun::kHeadlessFrameSeconds);
      if (frame % 3 != 0) continue;
      for (const Canvas* canvas : Canvas::LiveCanvases(session->engine())) {
        placements.Start(canvas->gameObject());
        // Enter works from the parent's placement, so a parent has to be entered before its
        // children.
        for (const GameObject* object : canvas->DrawOrder()) {
          const Placement& walked = placements.Enter(*object);
          const Placement own = Placement::Of(*object);
          ASSERT_EQ(walked.object, object);
          ASSERT_EQ(walked.screen, own.screen) << object->name;
          ASSERT_NEAR(walked.groupAlpha, own.groupAlpha, 1e-6f) << object->name;
          // Checked first so that both clips can be read below. The clip edges get a small
          // tolerance, as the two ways of working them out may round differently.
          ASSERT_EQ(walked.clip.has_value(), own.clip.has_value()) << object->name;
          if (own.clip) {
            EXPECT_NEAR(walked.clip->x, own.clip->x, 1e-3f) << object->name;
            EXPECT_NEAR(walked.clip->y, own.clip->y, 1e-3f) << object->name;
            EXPECT_NEAR(walked.clip->width, own.clip->width, 1e-3f) << object->name;
            EXPECT_NEAR(walked.clip->height, own.clip->height, 1e-3f) << object->name;
          }
          // Only a value strictly between 0 and 1 counts: 0.5 is a fade, while 0 and 1 would not
          // show whether alpha is handed down in the right proportion.
          if (own.groupAlpha > 0.0f && own.groupAlpha < 1.0f) ++faded;
        }
      }
    }
  }
  EXPECT_GT(faded, 0) << "something was caught fading";
}

}  // namespace
}  // namespace anvil
