#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

#include "SceneFixture.h"
#include "app/BackBufferAge.h"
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

// How many pixels two RGBA frames of one size differ in by colour (a window shows no alpha).
long long DifferingPixels(const SDL_Surface& a, const SDL_Surface& b) {
  long long differing = 0;
  for (int y = 0; y < a.h; ++y) {
    const auto* rowA = static_cast<const Uint8*>(a.pixels) + y * a.pitch;
    const auto* rowB = static_cast<const Uint8*>(b.pixels) + y * b.pitch;
    for (int x = 0; x < a.w * 4; x += 4) {
      differing += std::memcmp(rowA + x, rowB + x, 3) != 0 ? 1 : 0;
    }
  }
  return differing;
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

  // What the window shows: its back buffer after a present, not the canvas.
  SurfacePtr ReadShown() const {
    SDL_Renderer* sdl = window->sdlRenderer();
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(sdl, &width, &height);
    SurfacePtr shown(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!shown || SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_RGBA32, shown->pixels,
                                       shown->pitch) != 0) {
      return nullptr;
    }
    return shown;
  }

  void UseCanvas(int backBufferAge) {
    renderer = std::make_unique<Renderer>(window->sdlRenderer(), Renderer::Target::kCanvas);
    renderer->SetBackBufferAge(backBufferAge);
    MakeRenderers();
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

// A canvas is shown by copying into the back buffer what it lacks: only this frame's change
// where the back buffer keeps the last frame shown, all of the canvas where nothing is known of
// it. A spot spoilt outside the change tells the two apart.
TEST_F(FrameRepaintTest, ACanvasCopiesToTheBackBufferOnlyWhatItLacks) {
  constexpr SDL_Rect kSpoilt{10, 10, 8, 8};
  struct Case {
    int backBufferAge;
    long long spoiltAfter;  // pixels of the spot that still differ from the canvas
  };
  for (const Case& c : {Case{1, kSpoilt.w * kSpoilt.h}, Case{0, 0}}) {
    SCOPED_TRACE(c.backBufferAge);
    UseCanvas(c.backBufferAge);
    DrawFrame();
    renderer->Present();
    EXPECT_EQ(renderer->lastRepaint().shown, 1280 * 720);  // a first frame is shown whole
    SDL_SetRenderDrawColor(window->sdlRenderer(), 255, 0, 255, 255);
    SDL_RenderFillRect(window->sdlRenderer(), &kSpoilt);

    walker->transform.localPosition.x += 7.0f;
    const SurfacePtr canvas = DrawFrame();
    renderer->Present();
    const Renderer::Repaint& repaint = renderer->lastRepaint();
    ASSERT_FALSE(repaint.whole);
    EXPECT_EQ(repaint.shown, c.backBufferAge == 1 ? repaint.pixels : 1280 * 720);
    const SurfacePtr shown = ReadShown();
    ASSERT_NE(shown, nullptr);
    // The walker's new place is shown; only the spoilt spot may differ.
    EXPECT_EQ(DifferingPixels(*shown, *canvas), c.spoiltAfter);
  }
}

// SDL's offscreen window keeps its OpenGL back buffer from one frame to the next, which is what
// lets a canvas there show only what changed. Drawn on a real OpenGL renderer (in a child
// process, as the driver does not free all it takes), the back buffer shown after each frame
// is the canvas, while only the changes are copied.
TEST_F(FrameRepaintTest, OnAnOffscreenOpenGlWindowTheBackBufferKeepsTheLastFrame) {
  bool offered = false;
  for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
    SDL_RendererInfo info{};
    offered = offered || (SDL_GetRenderDriverInfo(i, &info) == 0 && info.name &&
                          std::string(info.name) == "opengl");
  }
  if (!offered) GTEST_SKIP() << "SDL offers no OpenGL renderer here";
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
        auto opened = Window::Open({.width = 1280, .height = 720, .headless = false});
        if (!opened.ok() || opened.value()->rendererKind().name != "opengl") _exit(2);
        // What was made on the software window goes before it does.
        scene.reset();
        SceneFixture::text.reset();
        textures.reset();
        renderer.reset();
        window = std::move(opened).value();
        if (BackBufferAge::Of(window->sdlRenderer()) != 1) _exit(3);
        UseCanvas(1);
        for (int step = 0; step < 4; ++step) {
          walker->transform.localPosition.x += 5.0f;
          if (step == 2) text->SetText("Bag 7");
          const SurfacePtr canvas = DrawFrame();
          renderer->Present();
          const SurfacePtr shown = ReadShown();
          if (!canvas || !shown) _exit(4);
          const long long shownPixels = renderer->lastRepaint().shown;
          const long long differing = DifferingPixels(*shown, *canvas);
          std::fprintf(stderr, "frame %d: %lld pixels copied, %lld differ\n", step, shownPixels,
                       differing);
          if (differing != 0 || (step > 0 && shownPixels >= 1280 * 720 / 4)) _exit(5);
        }
        _exit(0);
      },
      ::testing::ExitedWithCode(0), "frame 3");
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
