#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "SceneFixture.h"
#include "platform/ui/Camera.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/Text.h"

namespace anvil {
namespace {

// A picture with soft edges and clear corners, lighter on its left half, so that blending,
// skipped clear pixels and mirroring all show in the frame.
std::string WalkerSvg() {
  return R"(<svg xmlns="http://www.w3.org/2000/svg" width="80" height="150">)"
         R"(<ellipse cx="40" cy="75" rx="36" ry="72" fill="#c04020" opacity="0.8"/>)"
         R"(<rect x="8" y="20" width="30" height="100" fill="#f0e0a0"/></svg>)";
}

std::string StreetSvg() {
  return R"(<svg xmlns="http://www.w3.org/2000/svg" width="1280" height="720">)"
         R"(<rect width="1280" height="720" fill="#304050"/>)"
         R"(<rect y="500" width="1280" height="220" fill="#606060"/>)"
         R"(<circle cx="900" cy="200" r="120" fill="#e0c040"/></svg>)";
}

bool SamePixels(const SDL_Surface& a, const SDL_Surface& b) {
  if (a.w != b.w || a.h != b.h) return false;
  for (int y = 0; y < a.h; ++y) {
    const auto* rowA = static_cast<const Uint8*>(a.pixels) + y * a.pitch;
    const auto* rowB = static_cast<const Uint8*>(b.pixels) + y * b.pitch;
    if (std::memcmp(rowA, rowB, static_cast<std::size_t>(a.w) * 4) != 0) return false;
  }
  return true;
}

class FrameRepaintTest : public testing::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    content.Write("art/street.svg", StreetSvg());
    content.Write("art/walker.svg", WalkerSvg());
    Build([this](Scene& built) {
      GameObject* camera = built.CreateObject("Main Camera");
      camera->tag = Camera::kMainCameraTag;
      camera->transform.localPosition = {640, 360, 0};
      camera->AddComponent<Camera>();
      GameObject* street = built.CreateObject("Street");
      street->transform.localPosition = {640, 360, 0};
      street->transform.size = {1280, 720};
      street->AddComponent<SpriteRenderer>()->sprite = "art/street";
      walker = built.CreateObject("Walker");
      walker->transform.localPosition = {300, 560, 0};
      walker->transform.size = {80, 150};
      walkerSprite = walker->AddComponent<SpriteRenderer>();
      walkerSprite->sprite = "art/walker";
      walkerSprite->sortingOrder = 1;

      GameObject* canvas = MakeCanvas(built);
      panel = MakeImage(canvas, "Panel", {700, 400, 300, 200}, {0.1f, 0.1f, 0.3f, 0.6f});
      GameObject* label = canvas->CreateChild("Label");
      label->transform.localPosition = {850, 450, 0};
      label->transform.size = {280, 60};
      text = label->AddComponent<Text>();
      text->SetText("Bag 1");
      GameObject* viewport = canvas->CreateChild("Viewport");
      viewport->transform.pivot = {0.0f, 0.0f};
      viewport->transform.localPosition = {100, 80, 0};
      viewport->transform.size = {200, 100};
      viewport->AddComponent<RectMask>();
      row = MakeImage(viewport, "Row", {-20, 10, 150, 60}, kGreen);
    });
  }

  // Each change repaints only a part of the frame, and the frame is the one a whole repaint
  // draws.
  void ExpectEachChangeRepaintsOnlyItself() {
    DrawFrame();
    EXPECT_TRUE(renderer->lastRepaint().whole);

    struct Change {
      const char* name;
      std::function<void()> apply;
      bool nothingChanges;
    };
    const std::vector<Change> changes = {
        {"still", [] {}, true},
        {"walker steps", [&] { walker->transform.localPosition.x += 3.0f; }, false},
        {"walker crosses the panel",
         [&] {
           walker->transform.localPosition = {760, 520, 0};
         },
         false},
        {"walker turns", [&] { walkerSprite->flipX = true; }, false},
        {"panel fades", [&] { panel->color.a = 0.3f; }, false},
        {"text changes", [&] { text->SetText("Bag 2"); }, false},
        {"row scrolls in its viewport", [&] { row->transform().localPosition.x += 90.0f; }, false},
        {"walker leaves", [&] { walker->SetActive(false); }, false},
    };
    for (const Change& change : changes) {
      SCOPED_TRACE(change.name);
      change.apply();
      const SurfacePtr stepped = DrawFrame();
      const Renderer::Repaint repaint = renderer->lastRepaint();
      if (change.nothingChanges) {
        EXPECT_EQ(repaint.pixels, 0);
      } else {
        EXPECT_GT(repaint.pixels, 0);
      }
      EXPECT_LT(repaint.pixels, 1280 * 720 / 4);
      EXPECT_FALSE(repaint.whole);
      renderer->Invalidate();
      const SurfacePtr whole = DrawFrame();
      EXPECT_TRUE(renderer->lastRepaint().whole);
      EXPECT_TRUE(SamePixels(*stepped, *whole)) << "the repainted frame differs from a whole one";
    }
  }

  GameObject* walker = nullptr;
  SpriteRenderer* walkerSprite = nullptr;
  Image* panel = nullptr;
  Text* text = nullptr;
  Image* row = nullptr;
};

TEST_F(FrameRepaintTest, EachFrameRepaintsOnlyWhatChangedAndMatchesAWholeRepaint) {
  ASSERT_TRUE(window->software());
  ExpectEachChangeRepaintsOnlyItself();
}

// An accelerated renderer paints into a canvas that keeps the frame: the same few pixels are
// repainted as in software, and the whole canvas is shown.
TEST_F(FrameRepaintTest, ACanvasKeepsTheFrameSoOnlyWhatChangedIsRepainted) {
  renderer = std::make_unique<Renderer>(window->sdlRenderer(), Renderer::Target::kCanvas);
  MakeRenderers();
  ExpectEachChangeRepaintsOnlyItself();
  EXPECT_TRUE(renderer->keepsPixels());
}

// A still frame leaves the canvas untouched and is not shown anew, yet reads back whole.
TEST_F(FrameRepaintTest, AStillFrameOnACanvasIsNotShownAndStillReadsBack) {
  renderer = std::make_unique<Renderer>(window->sdlRenderer(), Renderer::Target::kCanvas);
  MakeRenderers();
  const SurfacePtr first = DrawFrame();
  ASSERT_TRUE(renderer->painted());
  const SurfacePtr still = DrawFrame();
  EXPECT_FALSE(renderer->painted());
  EXPECT_TRUE(SamePixels(*first, *still));
  // The back buffer is cleared to another colour: only the canvas still holds the frame.
  SDL_SetRenderDrawColor(window->sdlRenderer(), 255, 0, 255, 255);
  SDL_RenderClear(window->sdlRenderer());
  const SurfacePtr again = DrawFrame();
  EXPECT_FALSE(renderer->painted());
  EXPECT_TRUE(SamePixels(*first, *again));
}

TEST_F(FrameRepaintTest, AFreedTextureMakesTheNextFrameWhole) {
  DrawFrame();
  DrawFrame();
  ASSERT_FALSE(renderer->lastRepaint().whole);
  // Any texture going may free an address a new one takes over.
  TexturePtr passing(SDL_CreateTexture(window->sdlRenderer(), SDL_PIXELFORMAT_ARGB8888,
                                       SDL_TEXTUREACCESS_STATIC, 4, 4));
  passing.reset();
  DrawFrame();
  EXPECT_TRUE(renderer->lastRepaint().whole);
  DrawFrame();
  EXPECT_FALSE(renderer->lastRepaint().whole);
}

TEST_F(FrameRepaintTest, InvalidateAndANewBackgroundRepaintEverything) {
  DrawFrame();
  DrawFrame();
  ASSERT_FALSE(renderer->lastRepaint().whole);
  renderer->Invalidate();
  DrawFrame();
  EXPECT_TRUE(renderer->lastRepaint().whole);
  scene->background = Color{0.5f, 0.2f, 0.2f, 1.0f};
  DrawFrame();
  EXPECT_TRUE(renderer->lastRepaint().whole);
}

// A target that keeps no pixels (an accelerated renderer's) repaints all of a changed frame and
// nothing of a still one, which it then does not present.
TEST_F(FrameRepaintTest, WithoutKeptPixelsAStillFramePaintsNothingAndAChangedOneEverything) {
  renderer = std::make_unique<Renderer>(window->sdlRenderer(), Renderer::Target::kBackBuffer);
  MakeRenderers();
  DrawFrame();
  ASSERT_TRUE(renderer->painted());
  const SurfacePtr still = DrawFrame();
  EXPECT_FALSE(renderer->painted());
  EXPECT_EQ(renderer->lastRepaint().pixels, 0);

  walker->transform.localPosition.x += 3.0f;
  const SurfacePtr moved = DrawFrame();
  EXPECT_TRUE(renderer->painted());
  EXPECT_TRUE(renderer->lastRepaint().whole);
  EXPECT_FALSE(SamePixels(*still, *moved));
  DrawFrame();
  EXPECT_FALSE(renderer->painted());
  renderer->Invalidate();
  DrawFrame();
  EXPECT_TRUE(renderer->lastRepaint().whole);
}

}  // namespace
}  // namespace anvil
