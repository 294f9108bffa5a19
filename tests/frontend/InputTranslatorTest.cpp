/*
 * Feeds hand-built SDL events to the front end's input translator and checks what comes out: hook
 * calls, button clicks, the pointer position and the engine's key state. Each fixture test calls
 * Build first, then passes events straight to Handle along with a letterbox, which turns window
 * positions into picture positions. The key table is checked separately through the static KeyFor,
 * which needs no scene.
 */
#include <gtest/gtest.h>

#include "FrontEndFixture.h"
#include "app/InputTranslator.h"

namespace anvil {
namespace {

class InputTranslatorTest : public testing::FrontEndFixture {};

TEST_F(InputTranslatorTest, FocusLossAndReturnCallTheHooks) {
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
  // The whole list is compared, so a hook that fires twice or in the wrong order fails too.
  EXPECT_EQ(calls, (std::vector<std::string>{"pause", "resume"}));
}

TEST_F(InputTranslatorTest, FirstFingerIsThePointerAndOtherFingersAreIgnored) {
  int clicks = 0;
  Build([&](Scene&, GameObject& canvas) {
    MakeButton(canvas, "Right", {640, 0, 640, 720}, clicks);
  });
  const Letterbox box = front->InputLetterbox();
  const auto finger = [&](Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = id;
    event.tfinger.x = x;
    event.tfinger.y = y;
    front->input().Handle(event, box);
  };
  // SDL gives touch positions as fractions of the window, so 0.75 across the 1280-wide picture is
  // x = 960, inside the button that spans 640 to 1280.
  finger(SDL_FINGERDOWN, 1, 0.75f, 0.5f);
  finger(SDL_FINGERDOWN, 2, 0.10f, 0.5f);  // second finger: ignored
  finger(SDL_FINGERUP, 2, 0.10f, 0.5f);
  // Had the second finger moved the pointer, x would be near 128 (0.10 of 1280).
  EXPECT_NEAR(front->input().pointer().x, 960.0f, 0.5f);
  finger(SDL_FINGERUP, 1, 0.75f, 0.5f);
  EXPECT_EQ(clicks, 1);
  // A touch-made mouse event is not a second pointer.
  SDL_Event mouse{};
  mouse.type = SDL_MOUSEBUTTONDOWN;
  // SDL puts this id on mouse events it makes from touches. The point (900, 300) lies on the
  // button, so a translator that took the event would raise clicks to 2.
  mouse.button.which = SDL_TOUCH_MOUSEID;
  mouse.button.button = SDL_BUTTON_LEFT;
  mouse.button.x = 900;
  mouse.button.y = 300;
  front->input().Handle(mouse, box);
  mouse.type = SDL_MOUSEBUTTONUP;
  front->input().Handle(mouse, box);
  EXPECT_EQ(clicks, 1);
}

TEST_F(InputTranslatorTest, F11AndAltEnterSwitchFullscreenAndNeverReachTheGame) {
  Build([](Scene&, GameObject&) {});
  int switches = 0;
  front->input().onToggleFullscreen = [&switches] { ++switches; };
  const auto press = [&](SDL_Keycode key, Uint16 mod) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    event.key.keysym.mod = mod;
    front->input().Handle(event, front->InputLetterbox());
    event.type = SDL_KEYUP;
    front->input().Handle(event, front->InputLetterbox());
  };
  struct Case {
    const char* name;
    SDL_Keycode key;
    Uint16 mod;
    bool switches;
  };
  for (const Case& c :
       {Case{"F11", SDLK_F11, KMOD_NONE, true}, Case{"Alt+Enter", SDLK_RETURN, KMOD_LALT, true},
        Case{"right Alt+keypad Enter", SDLK_KP_ENTER, KMOD_RALT, true},
        Case{"Enter alone", SDLK_RETURN, KMOD_NONE, false}}) {
    SCOPED_TRACE(c.name);
    const int before = switches;
    // Begins a new input frame, so that GetKeyDown below reports this case's press and not one
    // left from the case before.
    front->engine().input().EndFrame();
    press(c.key, c.mod);
    EXPECT_EQ(switches - before, c.switches ? 1 : 0);
    // Enter counts as pressed in this frame even though its release has already been handled.
    EXPECT_EQ(front->engine().input().GetKeyDown(KeyCode::Return), !c.switches);
  }
}

TEST(InputTranslatorKeys, MapsTheKeysTheGameReads) {
  EXPECT_EQ(InputTranslator::KeyFor(SDLK_ESCAPE), KeyCode::Escape);
  // The Android back button arrives as this key and shares Escape's meaning.
  EXPECT_EQ(InputTranslator::KeyFor(SDLK_AC_BACK), KeyCode::Escape);
  EXPECT_EQ(InputTranslator::KeyFor(SDLK_e), KeyCode::E);
  EXPECT_EQ(InputTranslator::KeyFor(SDLK_q), KeyCode::Q);
  EXPECT_EQ(InputTranslator::KeyFor(SDLK_KP_ENTER), KeyCode::Return);
  EXPECT_EQ(InputTranslator::KeyFor(SDLK_LEFT), KeyCode::Left);
  EXPECT_EQ(InputTranslator::KeyFor(SDLK_HOME), KeyCode::Home);
  EXPECT_FALSE(InputTranslator::KeyFor(SDLK_z).has_value());
}

}  // namespace
}  // namespace anvil
