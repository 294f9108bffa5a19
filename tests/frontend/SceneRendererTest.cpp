/*
 * Draws small scenes into an offscreen window and checks the pixels that come back. A test hands a
 * builder to Build, which registers and loads it as a scene; DrawFrame then runs the real renderer
 * over the engine and reads the frame back. LogicalPixel maps a logical point through the current
 * letterbox, so the expected positions do not depend on the window's size. The background is
 * black, so a black pixel means that nothing was drawn there. Tests that change the scene between
 * frames keep pointers taken inside the builder, and the caching tests read the counters of the
 * texture cache and text renderer.
 */
#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "platform/ui/Camera.h"
#include "platform/ui/FadingGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "support/LogCapture.h"

namespace anvil {
namespace {

// These tests keep the window that the base fixture opens. Their numbers rely on a logical area of
// 1280 by 720, whose centre is (640, 360).
class SceneRendererTest : public testing::SceneFixture {};

// The label becomes the suffix of the test's name, so it must be unique among the cases and use
// only letters, digits and underscores.
struct WindowCase {
  const char* label;
  int width;
  int height;
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second Test base
// beside the one the fixture already has.
class SceneRendererWindows : public testing::SceneFixture,
                             public ::testing::WithParamInterface<WindowCase> {};

TEST_P(SceneRendererWindows, ImageCoversItsRectangleAtAnyWindowSize) {
  OpenWindow(GetParam().width, GetParam().height);
  // The renderers hold the SDL renderer of the window they were made for, so they must be made
  // again after OpenWindow; those from SetUp belong to the earlier window.
  MakeRenderers();
  Build([](Scene& built) { MakeImage(MakeCanvas(built), "Red", {100, 200, 300, 100}, kRed); });
  const SurfacePtr frame = DrawFrame();
  // The image covers x 100 to 400 and y 200 to 300. The points keep a few units away from its
  // edges because scaling and the cut to whole pixels shift them: at half size the left edge falls
  // on 50, while 102 reads column 51 and 95 reads column 47.
  EXPECT_EQ(LogicalPixel(*frame, 102, 202), kRedPixel);
  EXPECT_EQ(LogicalPixel(*frame, 250, 250), kRedPixel);
  EXPECT_EQ(LogicalPixel(*frame, 397, 297), kRedPixel);
  EXPECT_EQ(LogicalPixel(*frame, 95, 250), kBlackPixel);
  EXPECT_EQ(LogicalPixel(*frame, 250, 305), kBlackPixel);
  EXPECT_EQ(LogicalPixel(*frame, 405, 250), kBlackPixel);
}

// The last two sizes differ from 16:9 in opposite ways. 1600x600 is limited by its height
// (600/720), which leaves bars at the sides; 800x900 is limited by its width (800/1280 = 0.625),
// so the picture is 450 high and the other 450 rows are bars.
INSTANTIATE_TEST_SUITE_P(Sizes, SceneRendererWindows,
                         ::testing::Values(WindowCase{"Native", 1280, 720},
                                           WindowCase{"Half", 640, 360},
                                           WindowCase{"WideWithBars", 1600, 600},
                                           WindowCase{"TallWithBars", 800, 900}),
                         [](const auto& testCase) { return std::string(testCase.param.label); });

TEST_F(SceneRendererTest, LaterSiblingsAndHigherCanvasesAreInFront) {
  Build([](Scene& built) {
    GameObject* back = MakeCanvas(built, 0);
    GameObject* front = MakeCanvas(built, 5);
    MakeImage(front, "Top", {0, 0, 100, 100}, kBlue);  // built first, drawn last
    MakeImage(back, "First", {0, 0, 200, 200}, kRed);
    MakeImage(back, "Second", {50, 50, 200, 200}, kGreen);
  });
  const SurfacePtr frame = DrawFrame();
  // At (20, 20) Top and First overlap, and the canvas with order 5 wins over the one with 0. (150,
  // 20) is right of Top and above Second, which starts at y 50, so First shows. At (150, 150)
  // First and Second overlap and the later sibling wins.
  EXPECT_EQ(LogicalPixel(*frame, 20, 20), kBluePixel);
  EXPECT_EQ(LogicalPixel(*frame, 150, 20), kRedPixel);
  EXPECT_EQ(LogicalPixel(*frame, 150, 150), kGreenPixel);
}

TEST_F(SceneRendererTest, HiddenFadedAndDisabledWidgetsDrawNothing) {
  Image* disabled = nullptr;
  Build([&](Scene& built) {
    GameObject* canvas = MakeCanvas(built);
    // Three ways to vanish are kept apart here: an inactive object, a parent group with zero
    // alpha, and a disabled component on an active object. The images stand 200 apart, so each
    // point below tests just one of them.
    MakeImage(canvas, "Inactive", {0, 0, 100, 100}, kRed)->gameObject().SetActive(false);
    GameObject* panel = canvas->CreateChild("Panel");
    panel->AddComponent<FadingGroup>()->alpha = 0.0f;
    MakeImage(panel, "Faded", {200, 0, 100, 100}, kRed);
    disabled = MakeImage(canvas, "Disabled", {400, 0, 100, 100}, kRed);
    disabled->SetEnabled(false);
    GameObject* half = canvas->CreateChild("Half");
    half->AddComponent<FadingGroup>()->alpha = 0.5f;
    MakeImage(half, "HalfRed", {600, 0, 100, 100}, kRed);
  });
  const SurfacePtr frame = DrawFrame();
  EXPECT_EQ(LogicalPixel(*frame, 50, 50), kBlackPixel);
  EXPECT_EQ(LogicalPixel(*frame, 250, 50), kBlackPixel);
  EXPECT_EQ(LogicalPixel(*frame, 450, 50), kBlackPixel);
  // Half of 255 is 127.5, so red may round either way and gets a tolerance of 2. The low 16 bits
  // are green and blue, which neither the red image nor the black background can add to.
  const unsigned halfRed = LogicalPixel(*frame, 650, 50);
  EXPECT_NEAR(static_cast<int>(halfRed >> 16), 128, 2);
  EXPECT_EQ(halfRed & 0xFFFF, 0u);
}

TEST_F(SceneRendererTest, WidgetsChangedSinceTheLastFrameAreDrawnAsTheyNowAre) {
  // Which drawer draws which widget, and each object's fading group and mask, are kept from
  // frame to frame: every change the scene can make between two frames must still show.
  content.Write("art/red.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)"
                               R"(<rect width="10" height="10" fill="#ff0000"/></svg>)");
  // Widgets name these pictures without the extension: "art/blue" has to find art/blue.svg in the
  // content folder.
  content.Write("art/blue.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)"
                                R"(<rect width="10" height="10" fill="#0000ff"/></svg>)");
  GameObject* canvasObject = nullptr;
  Image* shown = nullptr;
  Image* hidden = nullptr;
  Image* pictured = nullptr;
  GameObject* panel = nullptr;
  GameObject* viewport = nullptr;
  Build([&](Scene& built) {
    canvasObject = MakeCanvas(built);
    shown = MakeImage(canvasObject, "Shown", {0, 0, 100, 100}, kRed);
    hidden = MakeImage(canvasObject, "Hidden", {200, 0, 100, 100}, kGreen);
    hidden->SetEnabled(false);
    pictured = MakeImage(canvasObject, "Pictured", {400, 0, 100, 100}, Color::White(), "art/red");
    panel = canvasObject->CreateChild("Panel");
    MakeImage(panel, "InPanel", {600, 0, 100, 100}, kGreen);
    viewport = canvasObject->CreateChild("Viewport");
    viewport->transform.pivot = {0.0f, 0.0f};
    viewport->transform.localPosition = {800, 0, 0};
    viewport->transform.size = {50, 100};
    // The image is twice as wide as its viewport, 800 to 900 against 800 to 850. Without a mask
    // the overhang shows, so (875, 50) can tell later whether the added mask took effect.
    MakeImage(viewport, "Wide", {0, 0, 100, 100}, kBlue);
  });
  SurfacePtr frame = DrawFrame();
  // The first frame fills whatever is kept between frames. These checks are assertions because the
  // ones after the changes prove nothing if the start was different.
  ASSERT_EQ(LogicalPixel(*frame, 50, 50), kRedPixel);
  ASSERT_EQ(LogicalPixel(*frame, 250, 50), kBlackPixel);
  ASSERT_EQ(LogicalPixel(*frame, 450, 50), kRedPixel);
  ASSERT_EQ(LogicalPixel(*frame, 650, 50), kGreenPixel);
  ASSERT_EQ(LogicalPixel(*frame, 875, 50), kBluePixel);

  // Each change touches another kept piece of state: two enabled flags, a sprite name, a fading
  // group and a mask that did not exist in the first frame, and a new widget. All go in before one
  // draw, so none can rely on a refresh caused by an earlier frame.
  shown->SetEnabled(false);
  hidden->SetEnabled(true);
  pictured->sprite = "art/blue";
  panel->AddComponent<FadingGroup>()->alpha = 0.0f;
  viewport->AddComponent<RectMask>();
  MakeImage(canvasObject, "Added", {1000, 0, 100, 100}, kGreen);
  frame = DrawFrame();
  EXPECT_EQ(LogicalPixel(*frame, 50, 50), kBlackPixel) << "disabled";
  EXPECT_EQ(LogicalPixel(*frame, 250, 50), kGreenPixel) << "enabled";
  EXPECT_EQ(LogicalPixel(*frame, 450, 50), kBluePixel) << "another picture";
  EXPECT_EQ(LogicalPixel(*frame, 650, 50), kBlackPixel) << "faded out";
  EXPECT_EQ(LogicalPixel(*frame, 825, 50), kBluePixel) << "inside the new mask";
  EXPECT_EQ(LogicalPixel(*frame, 875, 50), kBlackPixel) << "clipped by the new mask";
  EXPECT_EQ(LogicalPixel(*frame, 1050, 50), kGreenPixel) << "added";

  // Only the Canvas component is disabled; its object and the widgets stay active. The point was
  // green in the frame before, so black shows that the widgets went with their canvas.
  canvasObject->GetComponent<Canvas>()->SetEnabled(false);
  frame = DrawFrame();
  EXPECT_EQ(LogicalPixel(*frame, 250, 50), kBlackPixel) << "canvas disabled";
}

TEST_F(SceneRendererTest, ViewportClipsItsContent) {
  Build([](Scene& built) {
    GameObject* canvas = MakeCanvas(built);
    GameObject* viewport = canvas->CreateChild("Viewport");
    viewport->transform.pivot = {0.0f, 0.0f};
    viewport->transform.localPosition = {100, 100, 0};
    viewport->transform.size = {200, 100};
    viewport->AddComponent<RectMask>();
    // With the pivot at the viewport's top-left corner, the row reaches from 50 to 450 on both
    // axes, while the mask leaves x 100 to 300 and y 100 to 200. The black points below all lie
    // inside the row, so only clipping can make them black.
    MakeImage(viewport, "Row", {-50, -50, 400, 400}, kGreen);
  });
  const SurfacePtr frame = DrawFrame();
  EXPECT_EQ(LogicalPixel(*frame, 110, 110), kGreenPixel);
  EXPECT_EQ(LogicalPixel(*frame, 290, 190), kGreenPixel);
  EXPECT_EQ(LogicalPixel(*frame, 90, 150), kBlackPixel);
  EXPECT_EQ(LogicalPixel(*frame, 150, 210), kBlackPixel);
  EXPECT_EQ(LogicalPixel(*frame, 310, 150), kBlackPixel);
}

TEST_F(SceneRendererTest, FilledImagesShowOnlyTheirFill) {
  Build([](Scene& built) {
    GameObject* canvas = MakeCanvas(built);
    Image* bar = MakeImage(canvas, "Bar", {0, 0, 400, 50}, kRed);
    bar->type = Image::Type::Filled;
    // A quarter of 400 is 100, so the bar ends at x 100, between the two points checked at 50 and
    // 150.
    bar->SetFillAmount(0.25f);
    Image* clock = MakeImage(canvas, "Clock", {500, 100, 200, 200}, kGreen);
    clock->type = Image::Type::Filled;
    clock->fillMethod = Image::FillMethod::Radial360;
    clock->fillOrigin = Image::FillOrigin::Top;
    clock->SetFillAmount(0.5f);  // clockwise from the top: the right half
  });
  const SurfacePtr frame = DrawFrame();
  EXPECT_EQ(LogicalPixel(*frame, 50, 25), kRedPixel);
  EXPECT_EQ(LogicalPixel(*frame, 150, 25), kBlackPixel);
  // The clock's centre is (600, 200). Measured clockwise from the top, the points lie at 90, about
  // 27, 270 and about 207 degrees; a fill of 0.5 ends at 180, so the first two are green and the
  // last two black.
  EXPECT_EQ(LogicalPixel(*frame, 680, 200), kGreenPixel);
  EXPECT_EQ(LogicalPixel(*frame, 640, 120), kGreenPixel);
  EXPECT_EQ(LogicalPixel(*frame, 520, 200), kBlackPixel);
  EXPECT_EQ(LogicalPixel(*frame, 560, 280), kBlackPixel);
}

TEST_F(SceneRendererTest, SvgSpritesRasterizeAtTheirDrawnSize) {
  content.Write(
      "art/square.svg",
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" viewBox="0 0 10 10">)"
      R"(<rect x="0" y="0" width="5" height="10" fill="#0000ff"/>)"
      R"(<rect x="5" y="0" width="5" height="10" fill="#00ff00"/></svg>)");
  Build([](Scene& built) {
    // White leaves the picture's own colours as they are. The 10x10 picture is stretched to
    // 200x100, so its blue and green halves meet at x 200.
    MakeImage(MakeCanvas(built), "Icon", {100, 100, 200, 100}, Color::White(), "art/square");
  });
  const SurfacePtr frame = DrawFrame();
  EXPECT_EQ(LogicalPixel(*frame, 110, 150), kBluePixel);
  EXPECT_EQ(LogicalPixel(*frame, 290, 150), kGreenPixel);
  EXPECT_EQ(textures->loads(), 1u);
  // A second frame reuses the texture.
  DrawFrame();
  // The count must stay at 1: the same picture at the same size is not loaded again.
  EXPECT_EQ(textures->loads(), 1u);
}

TEST_F(SceneRendererTest, MissingSpriteIsAVisiblePlaceholderLoggedOnce) {
  const testing::LogCapture log;
  Build([](Scene& built) {
    GameObject* canvas = MakeCanvas(built);
    // Two widgets share the missing name and two frames are drawn, which gives four chances to log
    // the error; exactly one message may come of them.
    MakeImage(canvas, "Lost", {0, 0, 64, 64}, Color::White(), "UI/NoSuchPicture");
    MakeImage(canvas, "LostToo", {100, 0, 64, 64}, Color::White(), "UI/NoSuchPicture");
  });
  const SurfacePtr frame = DrawFrame();
  DrawFrame();
  bool sawMagenta = false;
  // The whole width of the image is searched along one row, so the test does not depend on where
  // the placeholder's pattern has its magenta.
  for (int x = 0; x < 64; ++x) sawMagenta = sawMagenta || LogicalPixel(*frame, x, 4) == 0xFF00FF;
  EXPECT_TRUE(sawMagenta);
  EXPECT_EQ(log.Count(spdlog::level::err, "UI/NoSuchPicture"), 1) << log.Dump();
}

TEST_F(SceneRendererTest, WorldSpritesFollowTheCamera) {
  GameObject* camera = nullptr;
  Build([&](Scene& built) {
    camera = built.CreateObject("Main Camera");
    camera->tag = Camera::kMainCameraTag;
    camera->AddComponent<Camera>();
    GameObject* anvil = built.CreateObject("Anvil");
    anvil->transform.localPosition = {0, 0, 0};
    anvil->transform.size = {100, 100};
    anvil->AddComponent<SpriteRenderer>()->color = kRed;
    GameObject* front = built.CreateObject("Front");
    front->transform.size = {20, 20};
    auto* frontSprite = front->AddComponent<SpriteRenderer>();
    frontSprite->color = kGreen;
    frontSprite->sortingOrder = 2;
    GameObject* behind = built.CreateObject("Behind");
    behind->transform.size = {200, 200};
    auto* behindSprite = behind->AddComponent<SpriteRenderer>();
    behindSprite->color = kBlue;
    // Behind is built last but has the lowest order, so the sorting order, not the build order,
    // has to put it at the back.
    behindSprite->sortingOrder = -1;
  });
  SurfacePtr frame = DrawFrame();
  // Around the centre, Front covers x 630 to 650, Anvil 590 to 690 and Behind 540 to 740. Each
  // point lies outside the smaller sprites, so it shows the frontmost one that still reaches it.
  EXPECT_EQ(LogicalPixel(*frame, 640, 360), kGreenPixel);
  EXPECT_EQ(LogicalPixel(*frame, 680, 360), kRedPixel);
  EXPECT_EQ(LogicalPixel(*frame, 720, 360), kBluePixel);
  // Moving the camera right by 300 moves the world left by 300 on screen.
  camera->transform.localPosition = {300, 0, 0};
  frame = DrawFrame();
  EXPECT_EQ(LogicalPixel(*frame, 340, 360), kGreenPixel);
  EXPECT_EQ(LogicalPixel(*frame, 640, 360), kBlackPixel);
}

// A turned picture turns about its pivot, as the axe about its grip: a post standing on its
// foot, turned a quarter clockwise about that foot, lies to the right of it.
TEST_F(SceneRendererTest, TurnedWorldSpritesTurnAboutTheirPivot) {
  content.Write(
      "art/post.svg",
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="100" viewBox="0 0 20 100">)"
      R"(<rect x="0" y="0" width="20" height="100" fill="#00ff00"/></svg>)");
  GameObject* post = nullptr;
  Build([&](Scene& built) {
    GameObject* camera = built.CreateObject("Main Camera");
    camera->tag = Camera::kMainCameraTag;
    camera->AddComponent<Camera>();
    post = built.CreateObject("Post");
    post->transform.size = {20, 100};
    post->transform.pivot = {0.5f, 1.0f};  // the foot, at the screen's centre
    post->AddComponent<SpriteRenderer>()->sprite = "art/post";
  });
  SurfacePtr frame = DrawFrame();
  // Standing, the post covers x 630 to 650 and y 260 to 360, up from its foot at (640, 360).
  EXPECT_EQ(LogicalPixel(*frame, 640, 300), kGreenPixel) << "standing: above its foot";
  EXPECT_EQ(LogicalPixel(*frame, 700, 360), kBlackPixel);
  post->transform.localEulerAngles = {0, 0, 90};
  frame = DrawFrame();
  // After the turn it covers x 640 to 740 and y 350 to 370. Turned the other way it would cover x
  // 540 to 640, which the point at x 600 rules out.
  EXPECT_EQ(LogicalPixel(*frame, 700, 360), kGreenPixel) << "turned: to the right of its foot";
  EXPECT_EQ(LogicalPixel(*frame, 640, 300), kBlackPixel);
  EXPECT_EQ(LogicalPixel(*frame, 600, 360), kBlackPixel) << "not turned about its middle";
}

TEST_F(SceneRendererTest, TextIsDrawnInItsColourInsideItsRectangle) {
  Build([](Scene& built) {
    GameObject* object = MakeCanvas(built)->CreateChild("Label");
    object->transform.pivot = {0.0f, 0.0f};
    object->transform.localPosition = {100, 100, 0};
    object->transform.size = {400, 60};
    Text* label = object->AddComponent<Text>();
    label->fontSize = 40;
    label->color = kRed;
    label->SetText("HHHH <color=#00ff00>HHHH</color>");
  });
  const SurfacePtr frame = DrawFrame();
  int red = 0;
  int green = 0;
  int outside = 0;
  // Every second pixel in each direction is enough and reads a quarter of the frame. The
  // coordinates go to PixelAt without the letterbox, which holds only while the window has the
  // logical size.
  for (int y = 0; y < 720; y += 2) {
    for (int x = 0; x < 1280; x += 2) {
      const unsigned pixel = PixelAt(*frame, x, y);
      const bool inside = x >= 100 && x < 500 && y >= 100 && y < 160;
      // Outside the rectangle any colour but black counts, even a faint smoothed edge. Inside,
      // only pure red and pure green are counted, so blended edge pixels fall into neither count.
      if (!inside && pixel != kBlackPixel) ++outside;
      if (pixel == kRedPixel) ++red;
      if (pixel == kGreenPixel) ++green;
    }
  }
  // The limits are low because the glyphs' shapes depend on the fonts found on the machine.
  EXPECT_GT(red, 50);
  EXPECT_GT(green, 50);
  EXPECT_EQ(outside, 0);
}

TEST_F(SceneRendererTest, UnchangedTextsAreNotRasterizedAgain) {
  Build([](Scene& built) {
    GameObject* canvas = MakeCanvas(built);
    for (int i = 0; i < 5; ++i) {
      GameObject* object = canvas->CreateChild("Label");
      object->transform.localPosition = {100.0f, 50.0f + 40.0f * static_cast<float>(i), 0};
      object->transform.size = {300, 30};
      object->AddComponent<Text>()->SetText("Line " + std::to_string(i));
    }
  });
  DrawFrame();
  // The five strings differ, so each needs its own rasterizing in the first frame. Three more
  // frames with five unchanged texts then give 3 * 5 = 15 hits and no new miss.
  EXPECT_EQ(text->misses(), 5u);
  for (int frame = 0; frame < 3; ++frame) DrawFrame();
  EXPECT_EQ(text->misses(), 5u);
  EXPECT_EQ(text->hits(), 15u);
}

}  // namespace
}  // namespace anvil
