#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "OffscreenFixture.h"
#include "app/SdlDeleter.h"
#include "app/TexturePixels.h"

namespace anvil {
namespace {

// A picture and what the renderer knows of it, as the texture cache keeps them.
struct Picture {
  TexturePtr texture;
  std::unique_ptr<TexturePixels> pixels;
};

// Tinted pictures copied straight into the window surface leave exactly the pixels that SDL's
// own tinted copy leaves: the same frame is drawn once into the window surface (kept pixels)
// and once into the back buffer (SDL draws every command), and the two are compared.
class TintedCopyTest : public testing::OffscreenFixture {
 protected:
  void SetUp() override {
    OffscreenFixture::SetUp();
    ASSERT_TRUE(window->software());
    std::uint32_t seed = 2024;
    const auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    // The street: opaque, every pixel its own colour.
    street = Make(1280, 720, [&](int, int) { return next() | 0xFF000000u; });
    // A walker: clear corners, a soft edge of every alpha, a solid body.
    walker = Make(90, 140, [&](int x, int y) -> std::uint32_t {
      const int dx = x - 45;
      const int dy = (y - 70) * 45 / 70;
      const int d2 = dx * dx + dy * dy;
      if (d2 > 45 * 45) return 0;
      const std::uint32_t colour = next() & 0x00FFFFFFu;
      if (d2 < 30 * 30) return colour | 0xFF000000u;
      return colour | ((1 + next() % 254) << 24);
    });
    // A button with no see-through pixel.
    button = Make(84, 80, [&](int, int) { return next() | 0xFF000000u; });
  }

  template <class Colour>
  Picture Make(int width, int height, Colour colour) {
    SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    for (int y = 0; y < height; ++y) {
      auto* row = reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(surface->pixels) +
                                                   y * surface->pitch);
      for (int x = 0; x < width; ++x) row[x] = colour(x, y);
    }
    Picture picture;
    picture.texture.reset(SDL_CreateTextureFromSurface(window->sdlRenderer(), surface.get()));
    picture.pixels = TexturePixels::Of(*surface, true);
    Renderer::Describe(picture.texture.get(), picture.pixels.get());
    return picture;
  }

  // The street, walkers over it and over each other (plain, greyed, tinted, fading), a greyed
  // button over a walker, a walker hanging out of a clip.
  void Paint(Renderer& target) {
    target.BeginFrame(Color::Black());
    target.DrawTexture(street.texture.get(), {0, 0, 1280, 720}, Color::White());
    target.DrawTexture(button.texture.get(), {40, 40, 84, 80}, {0.5f, 0.5f, 0.5f, 1.0f});
    const Color tints[] = {
        {1.0f, 1.0f, 1.0f, 0.3f},   // fading
        {0.5f, 0.5f, 0.5f, 1.0f},   // greyed
        {0.9f, 0.4f, 0.2f, 1.0f},   // tinted
        {0.2f, 0.8f, 1.0f, 0.55f},  // tinted and fading
        {1.0f, 1.0f, 1.0f, 0.02f},  // all but gone: most edge pixels vanish
    };
    float x = 100.0f;
    for (const Color& tint : tints) {
      target.DrawTexture(walker.texture.get(), {x, 300, 90, 140}, tint);
      x += 50.0f;  // each overlaps the one before
    }
    target.DrawTexture(button.texture.get(), {150, 340, 84, 80}, {0.6f, 0.3f, 0.9f, 0.7f});
    target.PushClip({600, 320, 60, 70});
    target.DrawTexture(walker.texture.get(), {580, 300, 90, 140}, {0.7f, 0.7f, 1.0f, 0.8f});
    target.PopClip();
    target.EndFrame();
  }

  SurfacePtr Drawn(Renderer::Target kind) {
    Renderer target(window->sdlRenderer(), kind);
    Paint(target);
    return target.ReadPixels();
  }

  Picture street;
  Picture walker;
  Picture button;
};

bool SamePixels(const SDL_Surface& a, const SDL_Surface& b) {
  if (a.w != b.w || a.h != b.h) return false;
  for (int y = 0; y < a.h; ++y) {
    if (std::memcmp(static_cast<const Uint8*>(a.pixels) + y * a.pitch,
                    static_cast<const Uint8*>(b.pixels) + y * b.pitch,
                    static_cast<std::size_t>(a.w) * 4) != 0) {
      return false;
    }
  }
  return true;
}

TEST_F(TintedCopyTest, KeptTintedCopiesMatchSdlsTintedCopiesPixelForPixel) {
  const SurfacePtr bySdl = Drawn(Renderer::Target::kBackBuffer);
  const SurfacePtr kept = Drawn(Renderer::Target::kWindowSurface);
  ASSERT_NE(bySdl, nullptr);
  ASSERT_NE(kept, nullptr);
  EXPECT_TRUE(SamePixels(*bySdl, *kept)) << "a tinted copy from kept pixels differs from SDL's";

  // The window-surface frame really came from the kept pixels: with the textures' own pixels
  // blanked, it is unchanged, while SDL's frame is not.
  std::vector<std::uint32_t> blank(90 * 140, 0xFF00FF00u);
  ASSERT_EQ(SDL_UpdateTexture(walker.texture.get(), nullptr, blank.data(), 90 * 4), 0);
  const SurfacePtr keptAgain = Drawn(Renderer::Target::kWindowSurface);
  const SurfacePtr bySdlAgain = Drawn(Renderer::Target::kBackBuffer);
  EXPECT_TRUE(SamePixels(*kept, *keptAgain));
  EXPECT_FALSE(SamePixels(*bySdl, *bySdlAgain));
}

// A repaint of a part of the frame draws the tinted pieces there as a whole repaint does.
TEST_F(TintedCopyTest, TintedPiecesRepaintedInPartsMatchAWholeRepaint) {
  Renderer target(window->sdlRenderer(), Renderer::Target::kWindowSurface);
  Paint(target);
  Paint(target);  // unchanged: nothing painted
  EXPECT_EQ(target.lastRepaint().pixels, 0);
  // The frame turns into two walkers over the street, one greyed, one fading: only what they
  // and the pieces gone reach is repainted.
  target.BeginFrame(Color::Black());
  target.DrawTexture(street.texture.get(), {0, 0, 1280, 720}, Color::White());
  target.DrawTexture(walker.texture.get(), {100, 300, 90, 140}, {0.5f, 0.5f, 0.5f, 1.0f});
  target.DrawTexture(walker.texture.get(), {160, 310, 90, 140}, {1.0f, 1.0f, 1.0f, 0.4f});
  target.EndFrame();
  ASSERT_FALSE(target.lastRepaint().whole);
  const SurfacePtr inParts = target.ReadPixels();
  target.Invalidate();
  target.BeginFrame(Color::Black());
  target.DrawTexture(street.texture.get(), {0, 0, 1280, 720}, Color::White());
  target.DrawTexture(walker.texture.get(), {100, 300, 90, 140}, {0.5f, 0.5f, 0.5f, 1.0f});
  target.DrawTexture(walker.texture.get(), {160, 310, 90, 140}, {1.0f, 1.0f, 1.0f, 0.4f});
  target.EndFrame();
  ASSERT_TRUE(target.lastRepaint().whole);
  EXPECT_TRUE(SamePixels(*inParts, *target.ReadPixels()));
}

}  // namespace
}  // namespace anvil
