/*
 * Runs the front end with an overlay queue attached and checks how dialogs, purchase prompts and
 * toasts take input, are drawn and go away. The overlay queue is built on a completion queue that
 * the fixture drains after each frame, so the tests run frames, directly or through RunScript,
 * before they look at answers. The later tests leave overlays aside and hand SDL events or key
 * codes straight to the input translator.
 */
#include <gtest/gtest.h>

#include "FrontEndFixture.h"
#include "app/InputTranslator.h"
#include "app/OverlayLayer.h"
#include "platform/services/OverlayQueue.h"
#include "platform/services/ServiceQueue.h"

namespace anvil {
namespace {

class OverlayAndInputTest : public testing::FrontEndFixture {
 protected:
  void SetUp() override {
    // The base set-up has to run first, because the lines below already use front.
    FrontEndFixture::SetUp();
    front->SetOverlays(&overlays);
    front->afterFrame = [this](float) { completions.Drain(); };
  }

  // Returns one pixel as 0xRRGGBB. It takes four bytes per pixel with red, green and blue first,
  // and steps rows by pitch, which is in bytes. The position is not checked against the frame's
  // size.
  unsigned PixelOf(const SurfacePtr& frame, int x, int y) {
    const auto* p = static_cast<const Uint8*>(frame->pixels) + y * frame->pitch + x * 4;
    return (unsigned{p[0]} << 16) | (unsigned{p[1]} << 8) | unsigned{p[2]};
  }

  // Declared before overlays, which is constructed from it; members are destroyed in reverse
  // order, so the queue also outlives overlays.
  ServiceQueue completions;
  OverlayQueue overlays{completions};
};

TEST_F(OverlayAndInputTest, DialogButtonsAnswerThroughThePointerAndBlockTheGameBehind) {
  int gameClicks = 0;
  Build([&](Scene&, GameObject& canvas) {
    MakeButton(canvas, "Behind", {0, 0, 1280, 720}, gameClicks);
  });
  std::vector<int> answers;
  overlays.Show(OverlayKind::Dialog, "( ! )", "Quit the game?", {"Yes", "No"},
                [&answers](int button) { answers.push_back(button); });
  // Buttons count from 0, so ButtonRect(1, 2) is the second of two, "No", and 1 is the answer
  // expected below.
  const Vector2 no = OverlayLayer::ButtonRect(1, 2).Center();
  const Vector2 outside{50.0f, 50.0f};
  // The first click, at (50, 50), hits the full-screen game button but no dialog button. It must
  // neither answer the dialog nor fall through to the game; the second click then presses "No".
  EXPECT_EQ(RunScript("click " + std::to_string(outside.x) + " " + std::to_string(outside.y) +
                      "\nclick " + std::to_string(no.x) + " " + std::to_string(no.y) + "\n"),
            0);
  EXPECT_EQ(answers, std::vector<int>{1});
  EXPECT_EQ(gameClicks, 0);
  EXPECT_TRUE(overlays.Items().empty());
  // With the dialog gone the game takes clicks again.
  EXPECT_EQ(RunScript("click 50 50\n"), 0);
  EXPECT_EQ(gameClicks, 1);
}

TEST_F(OverlayAndInputTest, BackKeyDismissesTheDialogInsteadOfReachingTheGame) {
  Build([](Scene&, GameObject&) {});
  std::vector<int> answers;
  overlays.Show(OverlayKind::Purchase, "Store", "Buy 10 runes?", {"Buy", "Cancel"},
                [&answers](int button) { answers.push_back(button); });
  EXPECT_EQ(RunScript("key escape\n"), 0);
  // Dismissal reports its own constant rather than the index of "Cancel", so callers can tell the
  // two apart.
  EXPECT_EQ(answers, std::vector<int>{OverlayQueue::kDismissed});
  EXPECT_FALSE(front->engine().input().GetKey(KeyCode::Escape));
}

TEST_F(OverlayAndInputTest, ModalDimsTheGameAndToastsGoByThemselves) {
  Build([](Scene&, GameObject& canvas) { MakeBox(canvas, "White", {0, 0, 1280, 720}, Color::White()); });
  front->Frame(GameRun::kHeadlessFrameSeconds);
  overlays.ShowToast("Saved", 0.5f);
  SurfacePtr frame = front->Frame(GameRun::kHeadlessFrameSeconds, true);
  EXPECT_EQ(PixelOf(frame, 10, 10), 0xFFFFFFu);  // a toast does not dim
  const Rect toast = OverlayLayer::ToastRect(0);
  // Four pixels in from the toast's corner the white game picture must be covered.
  EXPECT_NE(PixelOf(frame, static_cast<int>(toast.x) + 4, static_cast<int>(toast.y) + 4), 0xFFFFFFu);
  // The forty steps have to outlast the toast's 0.5 s, which needs a frame step of about 0.0125 s
  // or more.
  for (int i = 0; i < 40; ++i) front->Frame(GameRun::kHeadlessFrameSeconds);
  EXPECT_TRUE(overlays.Items().empty());

  overlays.Show(OverlayKind::Dialog, "Title", "Message", {"OK"}, [](int) {});
  frame = front->Frame(GameRun::kHeadlessFrameSeconds, true);
  const unsigned dimmed = PixelOf(frame, 10, 10);
  // The low byte is blue, which stands for all channels since the box is white. It must drop from
  // 255 to between 65 and 191: clearly darker, yet the game still shows through.
  EXPECT_LT(dimmed & 0xFF, 0xC0u);
  EXPECT_GT(dimmed & 0xFF, 0x40u);
}

TEST_F(OverlayAndInputTest, FocusLossAndReturnCallTheHooks) {
  Build([](Scene&, GameObject&) {});
  std::vector<std::string> calls;
  front->input().onFocusLost = [&calls] { calls.push_back("pause"); };
  front->input().onFocusGained = [&calls] { calls.push_back("resume"); };
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  front->input().Handle(event, front->InputLetterbox());
  event.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
  front->input().Handle(event, front->InputLetterbox());
  EXPECT_EQ(calls, (std::vector<std::string>{"pause", "resume"}));
}

TEST_F(OverlayAndInputTest, FirstFingerIsThePointerAndOtherFingersAreIgnored) {
  int clicks = 0;
  Build([&](Scene&, GameObject& canvas) { MakeButton(canvas, "Right", {640, 0, 640, 720}, clicks); });
  const Letterbox box = front->InputLetterbox();
  const auto finger = [&](Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = id;
    event.tfinger.x = x;
    event.tfinger.y = y;
    front->input().Handle(event, box);
  };
  finger(SDL_FINGERDOWN, 1, 0.75f, 0.5f);
  finger(SDL_FINGERDOWN, 2, 0.10f, 0.5f);  // second finger: ignored
  finger(SDL_FINGERUP, 2, 0.10f, 0.5f);
  // The second finger, at 0.10, would have put the pointer near 128.
  EXPECT_NEAR(front->input().pointer().x, 960.0f, 0.5f);
  // Only this release, by the finger that pressed first, completes the click; the other finger's
  // release must not end the press early.
  finger(SDL_FINGERUP, 1, 0.75f, 0.5f);
  EXPECT_EQ(clicks, 1);
  // A touch-made mouse event is not a second pointer.
  SDL_Event mouse{};
  mouse.type = SDL_MOUSEBUTTONDOWN;
  mouse.button.which = SDL_TOUCH_MOUSEID;
  mouse.button.button = SDL_BUTTON_LEFT;
  mouse.button.x = 900;
  mouse.button.y = 300;
  front->input().Handle(mouse, box);
  // The same event is reused for the release, so it keeps the touch id and the position on the
  // button.
  mouse.type = SDL_MOUSEBUTTONUP;
  front->input().Handle(mouse, box);
  EXPECT_EQ(clicks, 1);
}

TEST(InputTranslatorKeys, MapsTheKeysTheGameReads) {
  EXPECT_EQ(InputTranslator::KeyFor(SDLK_ESCAPE), KeyCode::Escape);
  EXPECT_EQ(InputTranslator::KeyFor(SDLK_AC_BACK), KeyCode::Escape);
  EXPECT_EQ(InputTranslator::KeyFor(SDLK_e), KeyCode::E);
  EXPECT_EQ(InputTranslator::KeyFor(SDLK_q), KeyCode::Q);
  EXPECT_EQ(InputTranslator::KeyFor(SDLK_KP_ENTER), KeyCode::Return);
  // A key without a mapping gives an empty optional, not a default key.
  EXPECT_FALSE(InputTranslator::KeyFor(SDLK_z).has_value());
}

}  // namespace
}  // namespace anvil
