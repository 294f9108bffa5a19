#include "platform/ui/KeyShortcut.h"

#include "platform/ui/BackAction.h"
#include "tests/unit/platform/ui/UiTestScene.h"

namespace anvil::testing {
namespace {

// A key pressed for one frame, as the front end reports it, then released.
class KeyShortcutTest : public UiTestScene {
 protected:
  void Press(KeyCode key) {
    engine.input().PressKey(key);
    engine.Advance(1.0f / 60.0f);
    engine.input().ReleaseKey(key);
    engine.Advance(1.0f / 60.0f);
  }
  static void OnKey(Button& button, KeyCode key) {
    button.gameObject().AddComponent<KeyShortcut>()->key = key;
  }
  // A window the back key closes, open.
  GameObject& OpenWindow(const char* name, Rect rect) {
    GameObject& window = PlaceImage(name, rect).gameObject();
    window.AddComponent<BackAction>();
    return window;
  }
};

TEST_F(KeyShortcutTest, WithAWindowOpenOnlyTheButtonsOfTheTopmostWindowTakeTheKey) {
  int shop = 0;
  int below = 0;
  int top = 0;
  OnKey(PlaceButton("Shop", {10, 10, 50, 50}, shop), KeyCode::Space);
  GameObject& lower = OpenWindow("Lower", {100, 100, 300, 300});
  OnKey(PlaceButton("Below", {110, 110, 50, 50}, below, &lower), KeyCode::Space);
  GameObject& upper = OpenWindow("Upper", {500, 100, 300, 300});
  OnKey(PlaceButton("Top", {510, 110, 50, 50}, top, &upper), KeyCode::Space);

  Press(KeyCode::Space);
  EXPECT_EQ(top, 1);
  EXPECT_EQ(below, 0);
  EXPECT_EQ(shop, 0);

  upper.SetActive(false);
  Press(KeyCode::Space);
  EXPECT_EQ(below, 1);
  EXPECT_EQ(shop, 0);

  lower.SetActive(false);
  Press(KeyCode::Space);
  EXPECT_EQ(shop, 1);
}

// One press presses once: the press that brings a button on screen does not press it too, and
// holding the key does not repeat.
TEST_F(KeyShortcutTest, APressThatShowsAButtonDoesNotPressIt) {
  int first = 0;
  int next = 0;
  // The opener is made first, so it takes the key first in the frame; the button it shows
  // comes later in the same frame. Used once, the opener goes.
  Button& opener = PlaceButton("First", {10, 10, 50, 50}, first);
  OnKey(opener, KeyCode::Space);
  Button& second = PlaceButton("Second", {200, 10, 50, 50}, next);
  OnKey(second, KeyCode::Space);
  engine.Advance(1.0f / 60.0f);  // on screen once before, as a panel shown again is
  second.gameObject().SetActive(false);
  opener.onClick.AddListener([&opener, &second] {
    second.gameObject().SetActive(true);
    opener.gameObject().SetActive(false);
  });

  Press(KeyCode::Space);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(next, 0);

  engine.input().PressKey(KeyCode::Space);
  for (int frame = 0; frame < 30; ++frame) engine.Advance(1.0f / 60.0f);
  engine.input().ReleaseKey(KeyCode::Space);
  EXPECT_EQ(next, 1) << "held: once";
}

TEST_F(KeyShortcutTest, AButtonThatCannotBeClickedIgnoresItsKey) {
  int clicks = 0;
  Button& button = PlaceButton("Greyed", {10, 10, 50, 50}, clicks);
  OnKey(button, KeyCode::Space);
  button.interactable = false;
  Press(KeyCode::Space);
  EXPECT_EQ(clicks, 0);
  button.interactable = true;
  Press(KeyCode::Return);
  EXPECT_EQ(clicks, 0) << "another key";
  Press(KeyCode::Space);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace anvil::testing
