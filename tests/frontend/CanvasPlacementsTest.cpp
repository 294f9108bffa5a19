/*
 * Compares two ways of placing objects on a canvas: the running walk of CanvasPlacements, which is
 * started at a canvas and then entered object by object in draw order, and Placement::Of, which
 * works out one object by itself. One deep scene is built, and both ways have to agree on screen
 * rectangle, fade and clip for the objects drawn by its two canvases. The expected values thus
 * come from Placement::Of, not from numbers written here.
 */
#include "app/drawers/CanvasPlacements.h"

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FadingGroup.h"
#include "platform/ui/RectMask.h"

namespace anvil {
namespace {

GameObject* Child(GameObject& parent, const char* name, Vector3 at, Vector2 size,
                  Vector3 scale = {1, 1, 1}) {
  GameObject* object = parent.CreateChild(name);
  object->transform.localPosition = at;
  object->transform.size = size;
  object->transform.localScale = scale;
  return object;
}

// A canvas as deep and mixed as a window gets: scaled and moved parents, viewports inside
// viewports (one of them switched off), fading groups with one that ignores those above, a
// nested canvas (a layer of its own), and a canvas that is itself placed under another object.
TEST(CanvasPlacementsTest, EveryObjectIsPlacedFadedAndClippedAsItFindsItself) {
  Engine engine;
  Canvas* canvas = nullptr;
  Canvas* nested = nullptr;
  // The builder captures by reference and fills in canvas and nested, so both pointers are usable
  // only after LoadSceneNow has run it.
  engine.RegisterScene("Test", [&](Scene& scene) {
    GameObject* holder = scene.CreateObject("Holder");
    holder->transform.localPosition = {7.5f, -3.25f, 0.0f};
    holder->transform.localScale = {1.5f, 0.75f, 1.0f};
    holder->AddComponent<FadingGroup>()->alpha = 0.9f;
    GameObject* screen = Child(*holder, "Screen", {2.0f, 4.0f, 0.0f}, {1280.0f, 720.0f});
    canvas = screen->AddComponent<Canvas>();
    GameObject* window =
        Child(*screen, "Window", {100.3f, 50.7f, 0.0f}, {600.0f, 400.0f}, {1.25f, 1.1f, 1.0f});
    window->transform.pivot = {0.5f, 0.25f};
    window->AddComponent<FadingGroup>()->alpha = 0.6f;
    GameObject* viewport = Child(*window, "Viewport", {10.0f, 20.0f, 0.0f}, {300.0f, 200.0f});
    viewport->AddComponent<RectMask>();
    GameObject* content =
        Child(*viewport, "Content", {-40.0f, -15.5f, 0.0f}, {500.0f, 900.0f}, {0.8f, 0.8f, 1.0f});
    GameObject* inner = Child(*content, "Inner", {30.0f, 60.0f, 0.0f}, {120.0f, 80.0f});
    inner->AddComponent<RectMask>();
    GameObject* off = Child(*inner, "Off", {5.0f, 5.0f, 0.0f}, {50.0f, 50.0f});
    // With this mask off, Off and Cell still have Inner and Viewport above them to clip them.
    off->AddComponent<RectMask>()->SetEnabled(false);
    Child(*off, "Cell", {1.0f, 2.0f, 0.0f}, {20.0f, 20.0f})->AddComponent<FadingGroup>()->alpha =
        0.5f;
    GameObject* loud = Child(*content, "Loud", {0.0f, 300.0f, 0.0f}, {40.0f, 40.0f});
    FadingGroup* own = loud->AddComponent<FadingGroup>();
    own->alpha = 0.8f;
    own->ignoreParentGroups = true;
    Child(*loud, "Label", {3.0f, 3.0f, 0.0f}, {30.0f, 10.0f});
    GameObject* popup = Child(*window, "Popup", {0.0f, 0.0f, 0.0f}, {200.0f, 100.0f});
    nested = popup->AddComponent<Canvas>();
    Child(*popup, "Body", {5.0f, 5.0f, 0.0f}, {190.0f, 90.0f});
    Child(*screen, "Footer", {0.0f, 700.0f, 0.0f}, {1280.0f, 20.0f});
  });
  engine.LoadSceneNow("Test");

  CanvasPlacements placements;
  int clipped = 0;
  for (const Canvas* drawn : {canvas, nested}) {
    // The same CanvasPlacements serves both canvases, so Start must also drop what the walk before
    // it left behind.
    placements.Start(drawn->gameObject());
    for (const GameObject* object : drawn->DrawOrder()) {
      SCOPED_TRACE(object->name);
      const Placement& walked = placements.Enter(*object);
      const Placement own = Placement::Of(*object);
      EXPECT_EQ(walked.object, object);
      // The screen rectangle has to match exactly, while fade and clip are allowed a small
      // rounding difference.
      EXPECT_EQ(walked.screen, own.screen);
      EXPECT_NEAR(walked.groupAlpha, own.groupAlpha, 1e-6f);
      // Fatal on a mismatch, because the lines below read both clips and reading an empty optional
      // is undefined.
      ASSERT_EQ(walked.clip.has_value(), own.clip.has_value());
      if (!own.clip) continue;
      ++clipped;
      EXPECT_NEAR(walked.clip->x, own.clip->x, 1e-3f);
      EXPECT_NEAR(walked.clip->y, own.clip->y, 1e-3f);
      EXPECT_NEAR(walked.clip->width, own.clip->width, 1e-3f);
      EXPECT_NEAR(walked.clip->height, own.clip->height, 1e-3f);
    }
  }
  // Keeps the clip comparisons from passing by never running. Viewport is not in the count: its
  // mask clips what lies inside it, not itself.
  EXPECT_EQ(clipped, 6) << "content, inner, off, cell, loud and label lie inside viewports";
  // Asked about an object outside the walk, it is worked out the long way.
  GameObject* footer = engine.activeScene()->Find("Footer");
  // Footer hangs under Screen, not under the popup whose walk is started here, so the walk has no
  // parent placement to build on.
  placements.Start(nested->gameObject());
  EXPECT_EQ(placements.Enter(*footer).screen, footer->WorldRect());
}

}  // namespace
}  // namespace anvil
