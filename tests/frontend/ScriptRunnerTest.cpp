/*
 * Runs short scripts against small scenes and checks what the widgets made of the input. Build
 * sets up the scene, RunScript plays the text and returns 0 when the run completes or 1 when a
 * command stops it, and the test then reads click counts, widget values, the log or saved
 * pictures. Positions in scripts are logical points, as in the scene, whatever the window's size.
 */
#include <gtest/gtest.h>

#include <SDL_image.h>

#include "FrontEndFixture.h"
#include "app/ScriptRunner.h"
#include "platform/engine/Engine.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/SlotBase.h"
#include "support/LogCapture.h"

namespace anvil {
namespace {

// Notes whether the back key was held in any physics step.
class BackKeyWatcher : public Component {
 public:
  int stepsHeld = 0;

 protected:
  void FixedUpdate(float) override {
    // GetKey tells whether the key is down now, so a press and release that both fall between two
    // physics steps would leave the count at 0.
    if (engine().input().GetKey(KeyCode::Escape)) ++stepsHeld;
  }
};

class ScriptRunnerTest : public testing::FrontEndFixture {};

TEST_F(ScriptRunnerTest, ClicksByPositionAndByNameReachTheButtonThroughTheDispatch) {
  int forge = 0;
  int shop = 0;
  Build([&](Scene&, GameObject& canvas) {
    MakeButton(canvas, "ForgeButton", {100, 100, 200, 80}, forge);
    MakeButton(canvas, "ShopButton", {600, 400, 200, 80}, shop);
  });
  // The last click, at (20, 20), hits neither button, so both counts must stay at 1.
  EXPECT_EQ(RunScript("click 150 130\nclick-object ShopButton\nclick 20 20\n"), 0);
  EXPECT_EQ(forge, 1);
  EXPECT_EQ(shop, 1);
}

TEST_F(ScriptRunnerTest, ClickLandsOnTheSameLogicalPointInALetterboxedWindow) {
  Start(1000, 1000);  // bars above and below the picture
  int clicks = 0;
  Build([&](Scene&, GameObject& canvas) { MakeButton(canvas, "Corner", {0, 0, 60, 60}, clicks); });
  // The scale is 1000/1280 = 0.78125, so the picture is 562.5 high with about 219 rows of bar
  // above it. The point (30, 30) therefore lands near (23, 242) in the window. (30, 90) is below
  // the button, which ends at y 60, and must not count.
  EXPECT_EQ(RunScript("click 30 30\nclick 30 90\n"), 0);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ScriptRunnerTest, ACoveredButtonIsNotClickedByAClickOnItsName) {
  int below = 0;
  int above = 0;
  Build([&](Scene&, GameObject& canvas) {
    MakeButton(canvas, "Below", {100, 100, 200, 80}, below);
    MakeButton(canvas, "Above", {50, 50, 400, 300}, above);
  });
  // Above covers x 50 to 450 and y 50 to 350, which takes in all of Below. The click goes to what
  // is in front at that point, and a covered target is no error for the run.
  EXPECT_EQ(RunScript("click-object Below\n"), 0);
  EXPECT_EQ(below, 0);
  EXPECT_EQ(above, 1);
}

TEST_F(ScriptRunnerTest, DragMovesASliderAndDropsASlotOnAnother) {
  Slider* slider = nullptr;
  SlotBase* from = nullptr;
  SlotBase* to = nullptr;
  Build([&](Scene& scene, GameObject& canvas) {
    GameObject* top = scene.CreateObject("TopCanvas");
    top->tag = std::string(Canvas::kTopCanvasTag);
    top->AddComponent<Canvas>()->sortOrder = 10;
    slider = MakeBox(canvas, "Volume", {100, 100, 400, 40}, Color::White())->AddComponent<Slider>();
    GameObject* a = MakeBox(canvas, "SlotA", {100, 300, 80, 80}, Color::White());
    GameObject* b = MakeBox(canvas, "SlotB", {400, 300, 80, 80}, Color::White());
    Image* icon = MakeBox(*a, "Icon", {0, 0, 80, 80}, Color::White())->GetComponent<Image>();
    icon->sprite = "icons/sword";
    from = a->AddComponent<SlotBase>();
    from->iconImage = icon;
    Image* emptyIcon = MakeBox(*b, "Icon", {0, 0, 80, 80}, Color::White())->GetComponent<Image>();
    // An inactive icon makes this slot start out empty, while the other slot has an active icon
    // with a sprite; the assertions below confirm both before the drag.
    emptyIcon->gameObject().SetActive(false);
    to = b->AddComponent<SlotBase>();
    to->iconImage = emptyIcon;
  });
  ASSERT_TRUE(from->IsAssigned());
  ASSERT_FALSE(to->IsAssigned());
  EXPECT_EQ(RunScript("drag 110 120 400 120\ndrag-object SlotA SlotB\n"), 0);
  // The slider covers x 100 to 500 and the drag ends at 400, so the value is (400 - 100) / 400 =
  // 0.75. The tolerance of 0.02 is 8 pixels of travel.
  EXPECT_NEAR(slider->value(), 0.75f, 0.02f);
  EXPECT_TRUE(to->IsAssigned());
  EXPECT_EQ(to->iconImage->sprite, "icons/sword");
}

TEST_F(ScriptRunnerTest, WheelAndDragScrollTheListUnderThePointer) {
  ScrollView* list = nullptr;
  Build([&](Scene&, GameObject& canvas) {
    GameObject* view = MakeBox(canvas, "List", {100, 100, 300, 200}, Color::White());
    // Content 1000 high in a view of 200 leaves 800 to scroll.
    GameObject* contentObject = MakeBox(*view, "Content", {0, 0, 300, 1000}, Color::White());
    list = view->AddComponent<ScrollView>();
    list->SetContent(contentObject);
  });
  EXPECT_EQ(RunScript("scroll 200 200 -3\n"), 0);
  // A negative wheel count scrolls down, which makes the offset grow.
  EXPECT_NEAR(list->contentOffset().y, 3 * list->scrollSensitivity, 0.5f);
  // Dragging the list up by 100 pixels shows what lies 100 pixels further down.
  const float before = list->contentOffset().y;
  EXPECT_EQ(RunScript("drag 200 250 200 150\n"), 0);
  EXPECT_NEAR(list->contentOffset().y, before + 100.0f, 6.0f);
  // Scrolling over something else leaves the list alone.
  const float after = list->contentOffset().y;
  // (900, 600) lies outside the list, which ends at (400, 300).
  EXPECT_EQ(RunScript("scroll 900 600 -3\n"), 0);
  EXPECT_FLOAT_EQ(list->contentOffset().y, after);
}

TEST_F(ScriptRunnerTest, EscapeIsHeldThroughAPhysicsStep) {
  BackKeyWatcher* watcher = nullptr;
  Build([&](Scene& scene, GameObject&) {
    watcher = scene.CreateObject("Watcher")->AddComponent<BackKeyWatcher>();
  });
  // The key has to stay down long enough for a physics step to see it, and be up again when the
  // script ends.
  EXPECT_EQ(RunScript("key escape\nframes 5\n"), 0);
  EXPECT_GE(watcher->stepsHeld, 1);
  EXPECT_FALSE(engine.input().GetKey(KeyCode::Escape));
}

TEST_F(ScriptRunnerTest, WaitLetsGameTimePassAtSixtyFramesASecond) {
  Build([](Scene&, GameObject&) {});
  const float before = engine.time();
  EXPECT_EQ(RunScript("wait 2\n"), 0);
  // The tolerance of 0.05 seconds is three frames at sixty a second.
  EXPECT_NEAR(engine.time() - before, 2.0f, 0.05f);
}

TEST_F(ScriptRunnerTest, AnUnknownObjectStopsTheRunNamingTheLine) {
  int clicks = 0;
  Build([&](Scene&, GameObject& canvas) { MakeButton(canvas, "Real", {0, 0, 50, 50}, clicks); });
  const testing::LogCapture log;
  EXPECT_EQ(
      RunScript("click-object Real\n# a comment\nclick-object Imaginary\nclick-object Real\n"), 1);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(log.Contains(spdlog::level::err, "test.script:3: no live object named 'Imaginary'"))
      << log.Dump();
}

TEST_F(ScriptRunnerTest, PathsWalkDownFromANamedObject) {
  int first = 0;
  int second = 0;
  Build([&](Scene&, GameObject& canvas) {
    GameObject* left = canvas.CreateChild("Left");
    GameObject* right = canvas.CreateChild("Right");
    MakeButton(*left, "Accept", {0, 0, 100, 100}, first);
    MakeButton(*right, "Accept", {300, 0, 100, 100}, second);
  });
  // Both buttons are called Accept, so only the path tells them apart. It may start at an object
  // below the canvas.
  EXPECT_EQ(RunScript("click-object Right/Accept\n"), 0);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  // When the last part has no match the result is null, not the part of the path that was found.
  EXPECT_EQ(ScriptRunner::FindObject(engine, "Left/Nothing"), nullptr);
}

TEST_F(ScriptRunnerTest, ScreenshotWritesWhatThePlayerSeesAfterTheActions) {
  GameObject* panel = nullptr;
  int clicks = 0;
  Build([&](Scene&, GameObject& canvas) {
    Button* open = MakeButton(canvas, "Open", {0, 0, 100, 100}, clicks);
    panel = MakeBox(canvas, "Panel", {600, 300, 200, 100}, {1, 0, 0, 1});
    panel->SetActive(false);
    // The listener refers to the test's own variable, which outlives the script run, so it sees
    // the panel assigned in the builder.
    open->onClick.AddListener([&panel] { panel->SetActive(true); });
  });
  const std::filesystem::path before = content.Path() / "before.png";
  // The test does not create the shots folder, so saving has to create it.
  const std::filesystem::path after = content.Path() / "shots" / "after.png";
  EXPECT_EQ(RunScript("screenshot " + before.string() + "\nclick-object Open\nscreenshot " +
                      after.string() + "\n"),
            0);
  const SurfacePtr first(IMG_Load(before.string().c_str()));
  const SurfacePtr second(IMG_Load(after.string().c_str()));
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->w, 1280);
  EXPECT_EQ(second->h, 720);
  const auto red = [](SDL_Surface* s, int x, int y) {
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetRGB(*reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch +
                                          x * s->format->BytesPerPixel),
               s->format, &r, &g, &b);
    return r == 255 && g == 0 && b == 0;
  };
  // (700, 350) is inside the panel, which covers x 600 to 800 and y 300 to 400. The first picture
  // must be taken before the click shows the panel and the second after it, so the order of the
  // script's lines decides what each one holds.
  EXPECT_FALSE(red(first.get(), 700, 350));
  EXPECT_TRUE(red(second.get(), 700, 350));
}

}  // namespace
}  // namespace anvil
