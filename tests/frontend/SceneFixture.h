#pragma once

#include <functional>
#include <memory>

#include "OffscreenFixture.h"
#include "app/FontLibrary.h"
#include "app/ResourceLocator.h"
#include "app/SceneRenderer.h"
#include "app/TextRenderer.h"
#include "app/TextureCache.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "support/TempDirectory.h"

namespace anvil::testing {

// An engine with a scene built by the test, drawn by the real scene renderer into an offscreen
// window; fixture pictures live in a temporary content folder.
class SceneFixture : public OffscreenFixture {
 protected:
  void SetUp() override {
    OffscreenFixture::SetUp();
    auto discovered = FontLibrary::Discover();
    ASSERT_TRUE(discovered.ok()) << discovered.error();
    fonts = std::move(discovered).value();
    MakeRenderers();
  }

  void MakeRenderers() {
    scene.reset();
    text.reset();
    textures.reset();
    textures = std::make_unique<TextureCache>(
        window->sdlRenderer(), ResourceLocator(content.Path()), nullptr, window->software());
    text = std::make_unique<TextRenderer>(window->sdlRenderer(), *fonts, window->software());
    scene = std::make_unique<SceneRenderer>(*renderer, *textures, *text);
    scene->background = Color::Black();
  }

  void Build(const std::function<void(Scene&)>& build) {
    engine.RegisterScene("Test", build);
    engine.LoadSceneNow("Test");
  }

  static GameObject* MakeCanvas(Scene& built, int sortOrder = 0) {
    GameObject* object = built.CreateObject("Canvas");
    object->AddComponent<Canvas>()->sortOrder = sortOrder;
    return object;
  }

  // An image whose rectangle has its top-left corner at (x, y).
  static Image* MakeImage(GameObject* parent, const char* name, Rect rect, Color color,
                          std::string sprite = "") {
    GameObject* object = parent->CreateChild(name);
    object->transform.pivot = {0.0f, 0.0f};
    object->transform.localPosition = {rect.x, rect.y, 0.0f};
    object->transform.size = {rect.width, rect.height};
    Image* image = object->AddComponent<Image>();
    image->color = color;
    image->sprite = std::move(sprite);
    return image;
  }

  // Draws one frame and reads it back.
  SurfacePtr DrawFrame() {
    scene->Draw(engine);
    SurfacePtr frame = renderer->ReadPixels();
    EXPECT_NE(frame, nullptr);
    return frame;
  }

  // A pixel of the frame at a logical point, through the current letterbox.
  unsigned LogicalPixel(const SDL_Surface& frame, float x, float y) const {
    const Vector2 out = renderer->letterbox().ToOutput(Vector2{x, y});
    return PixelAt(frame, static_cast<int>(out.x), static_cast<int>(out.y));
  }

  // Pixels as LogicalPixel reads them (0xRRGGBB).
  static constexpr unsigned kRedPixel = 0xFF0000;
  static constexpr unsigned kGreenPixel = 0x00FF00;
  static constexpr unsigned kBluePixel = 0x0000FF;
  static constexpr unsigned kBlackPixel = 0x000000;

  static constexpr Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
  static constexpr Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};
  static constexpr Color kBlue{0.0f, 0.0f, 1.0f, 1.0f};

  TempDirectory content;
  std::unique_ptr<FontLibrary> fonts;
  std::unique_ptr<TextureCache> textures;
  std::unique_ptr<TextRenderer> text;
  std::unique_ptr<SceneRenderer> scene;
  Engine engine;
};

}  // namespace anvil::testing
