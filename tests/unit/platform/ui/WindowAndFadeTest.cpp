/*
 * Checks how windows show and hide, at once or through a fade, and how fading groups combine their
 * alpha and replace a running fade. A window counts as hidden as soon as Hide is called, while a
 * fading one keeps its object active until the fade is done. Tests step time with AdvanceBy, so a
 * fade can be examined halfway.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/FadingGroup.h"
#include "platform/ui/UIWindow.h"
#include "tests/unit/platform/ui/UiTestScene.h"

namespace anvil {
namespace {

class UIWindowTest : public testing::UiTestScene {
 protected:
  UIWindowTest() {
    GameObject& object = PlaceImage("Inventory", {100, 100, 400, 300}).gameObject();
    window = object.AddComponent<UIWindow>();
    // The event system's hook passes the hidden window along, so a test can check which one it
    // was; onShow and onHide are the window's own.
    events->onWindowHidden.AddListener(
        [this](UIWindow& hidden) { hiddenWindows.push_back(&hidden); });
    window->onShow.AddListener([this] { ++shows; });
    window->onHide.AddListener([this] { ++hides; });
  }

  UIWindow* window = nullptr;
  std::vector<UIWindow*> hiddenWindows;
  int shows = 0;
  int hides = 0;
};

TEST_F(UIWindowTest, HidingTellsTheHookOnceAndShowingBringsItBack) {
  ASSERT_TRUE(window->IsVisible());
  window->Hide();
  EXPECT_FALSE(window->IsVisible());
  EXPECT_FALSE(window->gameObject().activeSelf());
  EXPECT_EQ(hiddenWindows, std::vector<UIWindow*>{window});

  window->Hide();  // already hidden: nothing more
  EXPECT_EQ(hiddenWindows.size(), 1u);
  EXPECT_EQ(hides, 1);

  // From hidden, the first Toggle shows and the second hides, which with the first Hide makes one
  // show and two hides.
  window->Toggle();
  EXPECT_TRUE(window->IsVisible());
  window->Toggle();
  EXPECT_FALSE(window->IsVisible());
  EXPECT_EQ(shows, 1);
  EXPECT_EQ(hides, 2);
  EXPECT_EQ(hiddenWindows.size(), 2u);
}

TEST_F(UIWindowTest, AFadingWindowLetsThePointerThroughAtOnceAndGoesWhenFadedOut) {
  window->fadeDuration = 0.5f;
  window->Hide();
  EXPECT_FALSE(window->IsVisible());
  EXPECT_EQ(hiddenWindows.size(), 1u);
  EXPECT_TRUE(window->gameObject().activeSelf()) << "still fading out";
  EXPECT_EQ(events->TopmostAt({200, 200}), nullptr);

  engine.timeScale = 0.0f;  // menus fade while the game is paused
  engine.AdvanceBy(0.25f, 0.05f);
  // The test never adds this group, so the window must have provided it for its fade.
  auto* group = window->gameObject().GetComponent<FadingGroup>();
  ASSERT_NE(group, nullptr);
  EXPECT_GT(group->alpha, 0.0f);
  EXPECT_LT(group->alpha, 1.0f);
  // 0.25 + 0.35 = 0.6 seconds, past the 0.5 of the fade, so the object is switched off by now.
  engine.AdvanceBy(0.35f, 0.05f);
  EXPECT_FALSE(window->gameObject().activeSelf());

  window->Show();
  EXPECT_TRUE(window->IsVisible());
  EXPECT_EQ(events->TopmostAt({200, 200}), &window->gameObject());
  engine.AdvanceBy(0.6f, 0.05f);
  EXPECT_FLOAT_EQ(group->alpha, 1.0f);
}

TEST_F(UIWindowTest, ShowingAWindowThatIsFadingOutTurnsItBack) {
  window->fadeDuration = 0.5f;
  window->Hide();
  engine.AdvanceBy(0.2f, 0.05f);
  window->Show();
  // A full second would also let the abandoned fade-out finish; were it still running, it would
  // switch the window off.
  engine.AdvanceBy(1.0f, 0.05f);
  EXPECT_TRUE(window->IsVisible());
  EXPECT_TRUE(window->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(window->gameObject().GetComponent<FadingGroup>()->alpha, 1.0f);
}

using FadingGroupTest = testing::UiTestScene;

TEST_F(FadingGroupTest, NestedGroupsMultiplyTheirAlphaUnlessOneIgnoresItsParents) {
  GameObject& outer = Place("Outer", {0, 0, 100, 100});
  GameObject& inner = Place("Inner", {0, 0, 100, 100}, &outer);
  Image& image = PlaceImage("Picture", {0, 0, 100, 100}, &inner);
  image.color = {1, 1, 1, 0.8f};
  outer.AddComponent<FadingGroup>()->alpha = 0.5f;
  auto* innerGroup = inner.AddComponent<FadingGroup>();
  innerGroup->alpha = 0.5f;

  // The picture's 0.8 times 0.5 for the inner group and 0.5 for the outer one. Ignoring parents
  // drops only the outer factor, leaving 0.8 * 0.5 = 0.4.
  EXPECT_FLOAT_EQ(image.EffectiveColor().a, 0.2f);
  innerGroup->ignoreParentGroups = true;
  EXPECT_FLOAT_EQ(image.EffectiveColor().a, 0.4f);
}

TEST_F(FadingGroupTest, AFadeCompletesOnceAndANewFadeReplacesTheOld) {
  auto* group = Place("Panel", {0, 0, 100, 100}).AddComponent<FadingGroup>();
  int firstDone = 0;
  int secondDone = 0;
  group->FadeOut(1.0f, [&firstDone] { ++firstDone; });
  engine.AdvanceBy(0.5f, 0.05f);
  group->FadeTo(0.8f, 0.2f, [&secondDone] { ++secondDone; });
  // Runs to 1.5 seconds in all, past the moment the first fade would have ended, so a callback
  // left over from it would show up in `firstDone`.
  engine.AdvanceBy(1.0f, 0.05f);
  EXPECT_FLOAT_EQ(group->alpha, 0.8f);
  EXPECT_EQ(firstDone, 0);
  EXPECT_EQ(secondDone, 1);
  EXPECT_FALSE(group->IsFading());
}

}  // namespace
}  // namespace anvil
