/*
 * Feeds pointer input into a small UI scene and checks which object receives it, when a press
 * becomes a click or a drag, and how buttons, scroll views and world sprites respond. A test
 * places widgets, counts clicks in local ints, then either calls Click on an object or sends
 * PointerDown, PointerMove and PointerUp itself. Rects are x, y, width, height with y growing
 * downward, so each hit can be worked out from the numbers. The event system carries hover and
 * press state from one call to the next, so the order of calls matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Camera.h"
#include "platform/ui/FadingGroup.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "platform/ui/WorldClickable.h"
#include "tests/unit/platform/ui/UiTestScene.h"

namespace anvil {
namespace {

using EventSystemTest = testing::UiTestScene;

struct ButtonCase {
  const char* name;
  bool interactable;
  bool groupInteractable;
  PointerButton button;
  int expectedClicks;
};

TEST_F(EventSystemTest, ClickReachesTheButtonOnlyWhenItCanBeOperated) {
  const ButtonCase cases[] = {
      {"interactable, left button", true, true, PointerButton::Left, 1},
      {"not interactable", false, true, PointerButton::Left, 0},
      {"inside a group that is not interactable", true, false, PointerButton::Left, 0},
      {"right button", true, true, PointerButton::Right, 0},
  };
  float x = 0.0f;
  for (const ButtonCase& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject& panel = Place(c.name, {x, 0, 100, 50});
    panel.AddComponent<FadingGroup>()->interactable = c.groupInteractable;
    int clicks = 0;
    Button& button = PlaceButton("Button", {x, 0, 100, 50}, clicks, &panel);
    button.interactable = c.interactable;
    // Panels are 100 wide, so a step of 120 leaves a gap of 20 and a button from an earlier case,
    // still in the scene, is not under a later click.
    x += 120.0f;

    // Click returns the object that was hit even when no click fires. A button that cannot be
    // operated still takes the pointer, so the cases differ only in the count.
    EXPECT_EQ(events->Click(button.gameObject(), c.button), &button.gameObject());
    EXPECT_EQ(clicks, c.expectedClicks);
  }
}

TEST_F(EventSystemTest, TheWidgetInFrontTakesTheClick) {
  int backClicks = 0;
  int frontClicks = 0;
  Button& back = PlaceButton("Back", {100, 100, 200, 100}, backClicks);
  // Covers x 150 to 350 and y 120 to 220, which includes the middle of Back at (200, 150) but not
  // the point (110, 110) used below.
  Button& front = PlaceButton("Front", {150, 120, 200, 100}, frontClicks);

  // The later sibling is in front where they overlap.
  EXPECT_EQ(events->Click(back.gameObject()), &front.gameObject());
  EXPECT_EQ(frontClicks, 1);
  EXPECT_EQ(backClicks, 0);

  // Where only the back one lies, it is hit.
  events->PointerDown({110, 110});
  events->PointerUp({110, 110});
  EXPECT_EQ(backClicks, 1);

  // A group that lets the pointer through uncovers the back button.
  front.gameObject().AddComponent<FadingGroup>()->blocksRaycasts = false;
  EXPECT_EQ(events->Click(back.gameObject()), &back.gameObject());
  EXPECT_EQ(backClicks, 2);
  EXPECT_EQ(frontClicks, 1);
}

TEST_F(EventSystemTest, AHigherCanvasCoversALowerOneWhateverTheCreationOrder) {
  GameObject* overlayObject = scene->CreateObject("Overlay");
  auto* overlay = overlayObject->AddComponent<Canvas>();
  int lowClicks = 0;
  int highClicks = 0;
  Button& low = PlaceButton("Low", {0, 0, 100, 100}, lowClicks);
  PlaceButton("High", {0, 0, 100, 100}, highClicks, overlayObject);

  // Both buttons fill the same rect and High is created last. Order -1 puts its canvas below the
  // one holding Low and 5 puts it above, so the sort order alone moves the click.
  overlay->sortOrder = -1;
  events->Click(low.gameObject());
  EXPECT_EQ(lowClicks, 1);

  overlay->sortOrder = 5;
  events->Click(low.gameObject());
  EXPECT_EQ(highClicks, 1);
  EXPECT_EQ(lowClicks, 1);
}

TEST_F(EventSystemTest, OnlyLiveRaycastTargetsAreHitAndTheClickBubblesToTheirButton) {
  int clicks = 0;
  Button& button = PlaceButton("Button", {0, 0, 200, 80}, clicks);
  // A label over the button does not take the pointer; an icon child does, and the click
  // goes up to the button.
  GameObject& label = Place("Label", {0, 0, 200, 80}, &button.gameObject());
  label.AddComponent<Text>()->SetText("Buy");
  Image& icon = PlaceImage("Icon", {10, 10, 40, 40}, &button.gameObject());

  // (100, 40) is inside the label and the button but right of the icon, which ends at x 50. (20,
  // 20) is inside all three, and there the icon wins.
  EXPECT_EQ(events->TopmostAt({100, 40}), &button.gameObject());
  EXPECT_EQ(events->TopmostAt({20, 20}), &icon.gameObject());
  events->PointerDown({20, 20});
  events->PointerUp({20, 20});
  EXPECT_EQ(clicks, 1);

  icon.raycastTarget = false;
  EXPECT_EQ(events->TopmostAt({20, 20}), &button.gameObject());

  button.gameObject().SetActive(false);
  EXPECT_EQ(events->TopmostAt({100, 40}), nullptr);
  events->PointerDown({100, 40});
  events->PointerUp({100, 40});
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, PressAndReleaseMustBeOnTheSameButtonWithoutADrag) {
  int aClicks = 0;
  int bClicks = 0;
  PlaceButton("A", {0, 0, 100, 100}, aClicks);
  PlaceButton("B", {200, 0, 100, 100}, bClicks);

  // The press lands on A and the release on B, so neither has both halves of a click.
  events->PointerDown({50, 50});
  events->PointerMove({250, 50});
  events->PointerUp({250, 50});
  EXPECT_EQ(aClicks, 0);
  EXPECT_EQ(bClicks, 0);

  // Wandering off and back (no drag handler anywhere) still clicks.
  events->PointerDown({50, 50});
  events->PointerMove({250, 50});
  events->PointerMove({52, 50});
  events->PointerUp({52, 50});
  EXPECT_EQ(aClicks, 1);
}

TEST_F(EventSystemTest, TheButtonShowsThePointerStateThroughItsTint) {
  int clicks = 0;
  Button& button = PlaceButton("Button", {0, 0, 100, 100}, clicks);
  auto& image = *button.gameObject().GetComponent<Image>();

  events->PointerMove({500, 500});
  EXPECT_EQ(button.state(), Selectable::State::Normal);
  events->PointerMove({50, 50});
  EXPECT_EQ(button.state(), Selectable::State::Highlighted);
  EXPECT_EQ(image.stateTint(), button.highlightedColor);
  events->PointerDown({50, 50});
  EXPECT_EQ(button.state(), Selectable::State::Pressed);
  EXPECT_EQ(image.stateTint(), button.pressedColor);
  EXPECT_TRUE(events->IsPointerOver(button.gameObject()));
  // Leaving with the pointer held drops Pressed back to Normal. The release outside then clears
  // the press without a click, as the zero count at the end confirms.
  events->PointerMove({300, 300});
  EXPECT_EQ(button.state(), Selectable::State::Normal);
  EXPECT_FALSE(events->IsPointerOver(button.gameObject()));
  events->PointerUp({300, 300});
  EXPECT_FALSE(button.IsPointerDown());

  button.interactable = false;
  button.RefreshVisual();
  EXPECT_EQ(button.state(), Selectable::State::Disabled);
  EXPECT_EQ(image.stateTint(), button.disabledColor);
  EXPECT_EQ(clicks, 0);
}

TEST_F(EventSystemTest, APressBecomesADragOnlyBeyondTheThreshold) {
  GameObject& list = Place("List", {0, 0, 200, 200});
  auto* scroll = list.AddComponent<ScrollView>();
  GameObject& content = Place("Content", {0, 0, 200, 600}, &list);
  scroll->SetContent(&content);
  int clicks = 0;
  PlaceButton("Entry", {0, 0, 200, 50}, clicks, &content);

  events->PointerDown({100, 25});
  // Moves dragThreshold - 1 pixels, one short of the limit, so it still ends as a click. The
  // release at y = 26 - dragThreshold stays on the entry only for thresholds up to 26.
  events->PointerMove({100, 25 - events->dragThreshold + 1});
  EXPECT_FALSE(events->IsDragging());
  events->PointerUp({100, 25 - events->dragThreshold + 1});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(scroll->contentOffset().y, 0.0f);

  // A drag that starts on the entry scrolls the list and is no click.
  events->PointerDown({100, 40});
  // These 30 pixels must exceed the threshold. The offset takes the full 40 - 10 = 30, with
  // nothing subtracted for the threshold. The entry then spans y -30 to 20, so the release at y 10
  // is still over it and it is the drag that prevents the click.
  events->PointerMove({100, 10});
  EXPECT_TRUE(events->IsDragging());
  events->PointerUp({100, 10});
  EXPECT_EQ(clicks, 1);
  EXPECT_FLOAT_EQ(scroll->contentOffset().y, 30.0f);
}

TEST_F(EventSystemTest, ObjectsThatGoAwayMidGestureAreForgotten) {
  int clicks = 0;
  Button& doomed = PlaceButton("Doomed", {0, 0, 100, 100}, clicks);
  events->PointerMove({50, 50});
  events->PointerDown({50, 50});
  scene->Destroy(&doomed.gameObject());
  engine.Advance(0.016f);  // the object is gone for good at the end of the frame

  int laterClicks = 0;
  // Takes exactly the place of the destroyed button, so the release lands on a live widget. It
  // gains hover but does not inherit the press; a complete Click afterwards works.
  Button& replacement = PlaceButton("Replacement", {0, 0, 100, 100}, laterClicks);
  events->PointerMove({55, 50});
  events->PointerUp({55, 50});
  EXPECT_EQ(laterClicks, 0) << "the press began on another object";
  EXPECT_TRUE(events->IsPointerOver(replacement.gameObject()));

  events->Click(replacement.gameObject());
  EXPECT_EQ(laterClicks, 1);
}

TEST_F(EventSystemTest, AWindowClosedByItsOwnButtonStopsTakingThePointer) {
  GameObject& window = PlaceImage("Window", {0, 0, 300, 300}).gameObject();
  int closes = 0;
  Button& close = PlaceButton("Close", {250, 0, 50, 50}, closes, &window);
  // Hides the window while its own click is still being handled. Hover has to be cleared by that,
  // because no pointer move follows before it is checked.
  close.onClick.AddListener([&window] { window.SetActive(false); });

  events->Click(close.gameObject());
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(close.IsPointerInside());
  EXPECT_EQ(events->TopmostAt({275, 25}), nullptr);

  // Shown again under a pointer that never moved, the button lights up at the next move.
  window.SetActive(true);
  events->PointerMove({275, 25});
  EXPECT_EQ(close.state(), Selectable::State::Highlighted);
}

// A viewport 300 tall over content 1000 tall, filled by ten rows of 100, so the furthest offset is
// 1000 - 300 = 700.
class ScrollViewTest : public testing::UiTestScene {
 protected:
  ScrollViewTest() {
    GameObject& list = Place("List", {100, 100, 200, 300});
    scroll = list.AddComponent<ScrollView>();
    content = &Place("Content", {100, 100, 200, 1000}, &list);
    scroll->SetContent(content);
    for (int row = 0; row < 10; ++row) {
      rows.push_back(&PlaceImage("Row" + std::to_string(row),
                                 {100, 100.0f + 100.0f * row, 200, 100}, content));
    }
  }

  ScrollView* scroll = nullptr;
  GameObject* content = nullptr;
  std::vector<Image*> rows;
};

TEST_F(ScrollViewTest, WheelScrollingIsClampedToTheContent) {
  events->Scroll({200, 200}, {0, -1});
  EXPECT_FLOAT_EQ(scroll->contentOffset().y, scroll->scrollSensitivity);
  EXPECT_FLOAT_EQ(rows[0]->ScreenRect().y, 100.0f - scroll->scrollSensitivity);

  // Far past the end, the offset stops at 700. Row 9, laid out at y 1000, lands at 300 with its
  // lower edge on the viewport's at 400.
  events->Scroll({200, 200}, {0, -1000});
  EXPECT_FLOAT_EQ(scroll->contentOffset().y, 700.0f);
  EXPECT_FLOAT_EQ(rows[9]->ScreenRect().y, 100.0f + 300.0f - 100.0f);

  events->Scroll({200, 200}, {0, 1000});
  EXPECT_FLOAT_EQ(scroll->contentOffset().y, 0.0f);

  // Not a horizontal list: sideways wheel does nothing; outside the list nothing scrolls.
  events->Scroll({200, 200}, {5, 0});
  events->Scroll({600, 200}, {0, -3});
  EXPECT_EQ(scroll->contentOffset(), Vector2{});
}

TEST_F(ScrollViewTest, RowsOutsideTheViewportAreNotHit) {
  // Row 3 lies below the 300-pixel viewport until the list scrolls.
  EXPECT_EQ(events->TopmostAt({200, 450}), nullptr);
  events->Scroll({200, 200}, {0, -5});  // 150 pixels
  // Row 3 has moved from 400-500 to 250-350, and row 1 from 200-300 to 50-150. The part of row 1
  // above y 100 is clipped, which is why y 60 hits nothing.
  EXPECT_EQ(events->TopmostAt({200, 300}), &rows[3]->gameObject());
  EXPECT_EQ(events->TopmostAt({200, 120}), &rows[1]->gameObject());
  // Rows scrolled up past the viewport are not hit there.
  EXPECT_EQ(events->TopmostAt({200, 60}), nullptr);
  // Row 0 now spans -50 to 50, wholly outside the viewport, yet its clip rect is still the full
  // viewport.
  ASSERT_TRUE(rows[0]->ClipRect().has_value());
  EXPECT_EQ(*rows[0]->ClipRect(), (Rect{100, 100, 200, 300}));
}

TEST_F(ScrollViewTest, ContentShorterThanTheViewportDoesNotScroll) {
  // 250 - 300 would give a limit of -50, but the offset stays at zero. The rows still reach past
  // the viewport, so the content's own size sets the limit, not its children.
  content->transform.size.y = 250.0f;
  scroll->Refresh();
  events->Scroll({200, 200}, {0, -10});
  EXPECT_EQ(scroll->contentOffset(), Vector2{});
}

TEST_F(EventSystemTest, WorldObjectsAreHitThroughTheCameraWhereNoUiIs) {
  GameObject* cameraObject = scene->CreateObject("Main Camera");
  cameraObject->tag = Camera::kMainCameraTag;
  auto* camera = cameraObject->AddComponent<Camera>();
  cameraObject->transform.localPosition = {2000, 500, 0};  // looking at the right counter

  const auto addCustomer = [this](const std::string& name, Vector3 at, int order, int& clicks) {
    GameObject* object = scene->CreateObject(name);
    object->transform.localPosition = at;
    object->transform.size = {100, 200};
    object->AddComponent<SpriteRenderer>()->sortingOrder = order;
    object->AddComponent<WorldClickable>()->onClick.AddListener([&clicks] { ++clicks; });
    return object;
  };
  int nearClicks = 0;
  int farClicks = 0;
  GameObject* nearCustomer = addCustomer("Near", {2000, 500, 0}, 2, nearClicks);
  addCustomer("Far", {2010, 500, 0}, 1, farClicks);  // created later, drawn behind

  // The camera position maps to the middle of a 1280 by 720 screen at one unit per pixel, so
  // screen (0, 0) is 2000 - 640 = 1360 and 500 - 360 = 140.
  EXPECT_EQ(camera->WorldToScreen({2000, 500, 0}), (Vector2{640, 360}));
  EXPECT_EQ(camera->ScreenToWorld({0, 0}), (Vector3{1360, 140, 0}));

  EXPECT_EQ(events->Click(*nearCustomer), nearCustomer);
  EXPECT_EQ(nearClicks, 1);
  EXPECT_EQ(farClicks, 0);

  // A panel over the counter takes the pointer instead.
  int panelClicks = 0;
  // Spans 540 to 740 by 260 to 460, around the screen point (640, 360) that Near's position maps
  // to.
  PlaceButton("Panel", {540, 260, 200, 200}, panelClicks);
  events->Click(*nearCustomer);
  EXPECT_EQ(panelClicks, 1);
  EXPECT_EQ(nearClicks, 1);
}

}  // namespace
}  // namespace anvil
