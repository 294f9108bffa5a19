/*
 * Checks the cache that turns picture names into textures, using SVG and PNG files written to a
 * temporary content folder. SVGs are rasterized for each size asked for and only a limited number
 * of sizes is kept per picture; PNGs load once at their own size. Tests ask for textures, then
 * compare pointers, sizes, load counts and pixels drawn offscreen and read back. EndFrame matters
 * in several of them: it is where textures let go during a frame can be released and where large
 * rasters reach the disk cache. Files that cannot be read must give the placeholder.
 */
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <fstream>

#include "OffscreenFixture.h"
#include "app/RasterCache.h"
#include "app/TextureCache.h"
#include "support/TempDirectory.h"

namespace anvil {
namespace {

// `hex` is six digits without the "#". With `transparentCorner` the square starts at (1, 1), so
// for side 10 it covers 9 by 9 and leaves the top row and the left column clear.
std::string SolidSvg(const char* hex, int side = 10, bool transparentCorner = false) {
  const std::string size = std::to_string(side);
  std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width=")" + size + R"(" height=")" +
                    size + R"(">)";
  svg += transparentCorner
             ? R"(<rect x="1" y="1" width=")" + std::to_string(side - 1) + R"(" height=")" +
                   std::to_string(side - 1) + R"(" fill="#)" + hex + R"("/>)"
             : R"(<rect width=")" + size + R"(" height=")" + size + R"(" fill="#)" + hex + R"("/>)";
  return svg + "</svg>";
}

class TextureCacheTest : public testing::OffscreenFixture {
 protected:
  // Each call makes an empty cache over the same two folders, so a second call acts like a later
  // start of the game: only what is on disk carries over.
  std::unique_ptr<TextureCache> MakeCache(bool withDisk) {
    return std::make_unique<TextureCache>(
        window->sdlRenderer(), ResourceLocator(content.Path()),
        withDisk ? std::make_unique<RasterCache>(cacheDir.Path()) : nullptr);
  }

  // The colour of the texture's middle pixel, drawn alone.
  unsigned MiddleOf(SDL_Texture* texture) {
    // The texture is stretched over 600 by 600 whatever its own size, so (300, 300) is its middle.
    // The black background would show through a clear pixel.
    renderer->BeginFrame(Color::Black());
    renderer->DrawTexture(texture, {0, 0, 600, 600}, Color::White());
    renderer->EndFrame();
    const SurfacePtr frame = renderer->ReadPixels();
    return PixelAt(*frame, 300, 300);
  }

  static SDL_Point SizeOf(SDL_Texture* texture) {
    // Starting from zero means that a failed query gives 0 by 0 and not leftover values.
    SDL_Point size{};
    SDL_QueryTexture(texture, nullptr, nullptr, &size.x, &size.y);
    return size;
  }

  testing::TempDirectory content;
  testing::TempDirectory cacheDir;
};

TEST_F(TextureCacheTest, SvgIsRasterizedAtEachSizeAskedForAndKeptForLater) {
  content.Write("art/box.svg", SolidSvg("ff0000"));
  auto cache = MakeCache(false);
  SDL_Texture* small = cache->Get("art/box", 33, 33);
  SDL_Texture* large = cache->Get("art/box", 250, 250);
  EXPECT_EQ(SizeOf(small).x, 33);
  EXPECT_EQ(SizeOf(large).x, 250);
  EXPECT_EQ(cache->Get("art/box", 33, 33), small);
  // Three requests but two loads: 33 and 250 are rasterized, and the second request for 33 returns
  // the texture already kept.
  EXPECT_EQ(cache->loads(), 2u);
  EXPECT_TRUE(Renderer::IsOpaque(small));
}

TEST_F(TextureCacheTest, APictureDrawnInAnotherShapeIsStretchedToItOnce) {
  content.Write("art/square.svg", SolidSvg("ff0000"));
  auto cache = MakeCache(false);
  // The source is 10 by 10, yet the texture is exactly 140 by 52. The proportions are given up so
  // that drawing needs no further scaling.
  SDL_Texture* wide = cache->Get("art/square", 140, 52);
  EXPECT_EQ(SizeOf(wide).x, 140);
  EXPECT_EQ(SizeOf(wide).y, 52);
  EXPECT_EQ(MiddleOf(wide), 0xFF0000u);
}

TEST_F(TextureCacheTest, APictureDrawnAtManySizesKeepsOnlyItsLatestFew) {
  content.Write("art/pulse.svg", SolidSvg("00ff00"));
  auto cache = MakeCache(false);
  // The sides run from 40 to 59, twenty sizes in all. The newest, 59, is among those kept and must
  // still come back at its own size.
  for (int side = 40; side < 40 + 20; ++side) cache->Get("art/pulse", side, side);
  EXPECT_EQ(cache->entries(), TextureCache::kSizesPerPicture);
  EXPECT_EQ(SizeOf(cache->Get("art/pulse", 59, 59)).x, 59);
}

TEST_F(TextureCacheTest, SizesLetGoDuringAFrameAreStillDrawnByIt) {
  // Embers drawn at more sizes in one frame than are kept: the frame's first commands still
  // copy their pixels when the frame is shown.
  content.Write("art/ember.svg", SolidSvg("ff8000"));
  // The last argument differs from the caches made by MakeCache. This cache must hold on to
  // textures it has let go until its EndFrame, because draw commands already given still refer to
  // them.
  auto cache = std::make_unique<TextureCache>(window->sdlRenderer(),
                                              ResourceLocator(content.Path()), nullptr, true);
  renderer->BeginFrame(Color::Black());
  for (int side = 100; side < 100 + 3 * static_cast<int>(TextureCache::kSizesPerPicture); ++side) {
    const auto size = static_cast<float>(side);
    renderer->DrawTexture(cache->Get("art/ember", side, side), {0, 0, size, size}, Color::White());
  }
  // The order matters: the renderer finishes the frame first, and only then may the cache release
  // the textures that the frame used.
  renderer->EndFrame();
  cache->EndFrame();
  const SurfacePtr frame = renderer->ReadPixels();
  // The smallest square drawn is 100 wide, so (50, 50) lies inside each of them.
  EXPECT_EQ(PixelAt(*frame, 50, 50), 0xFF8000u);
  EXPECT_EQ(cache->entries(), TextureCache::kSizesPerPicture);
}

TEST_F(TextureCacheTest, AMemoGivesBackTheTextureTheCacheWouldGiveWhileItIsKept) {
  content.Write("art/box.svg", SolidSvg("ff0000"));
  content.Write("art/disc.svg", SolidSvg("0000ff"));
  auto cache = MakeCache(false);
  // A memo remembers the caller's last answer to save a lookup. It is passed to requests that
  // differ in name, size and flip, so it has to notice each of these changes.
  TextureMemo memo;
  SDL_Texture* box = cache->Get("art/box", 30, 30, SDL_FLIP_NONE, memo);
  EXPECT_EQ(box, cache->Get("art/box", 30, 30));
  EXPECT_EQ(cache->Get("art/box", 30, 30, SDL_FLIP_NONE, memo), box);
  // The first memo request loaded the picture; the plain request and the repeated memo request
  // both found it.
  EXPECT_EQ(cache->loads(), 1u);
  // Another size, another picture, the picture mirrored: each what the cache itself gives.
  EXPECT_EQ(SizeOf(cache->Get("art/box", 40, 30, SDL_FLIP_NONE, memo)).x, 40);
  EXPECT_EQ(cache->Get("art/disc", 40, 30, SDL_FLIP_NONE, memo), cache->Get("art/disc", 40, 30));
  EXPECT_EQ(cache->Get("art/disc", 40, 30, SDL_FLIP_HORIZONTAL, memo),
            cache->Get("art/disc", 40, 30, SDL_FLIP_HORIZONTAL));
  EXPECT_NE(cache->Get("art/disc", 40, 30, SDL_FLIP_NONE, memo),
            cache->Get("art/disc", 40, 30, SDL_FLIP_HORIZONTAL));
  // This is the size written in the document, 10, not the 40 by 30 it was last rasterized at.
  EXPECT_EQ(cache->NaturalSize("art/disc", memo).x, 10);

  // Once the memo's texture is let go (the picture drawn at more sizes than are kept), the memo
  // hands out the texture kept now, never the one let go.
  cache->Get("art/box", 50, 50, SDL_FLIP_NONE, memo);
  // These requests bypass the memo, so it still remembers the texture for 50 while newer sizes
  // push that texture out of the cache.
  for (int side = 51; side < 51 + static_cast<int>(TextureCache::kSizesPerPicture); ++side) {
    cache->Get("art/box", side, side);
  }
  // The frame must end before the memo is used again, so that the texture it remembers is really
  // gone.
  cache->EndFrame();
  SDL_Texture* again = cache->Get("art/box", 50, 50, SDL_FLIP_NONE, memo);
  EXPECT_EQ(again, cache->Get("art/box", 50, 50));
  EXPECT_EQ(SizeOf(again).x, 50);
  // Box at 30 by 30 and 40 by 30, disc plain and mirrored, and box at 50 make 5 loads. The loop
  // adds kSizesPerPicture, and loading 50 again adds the sixth.
  EXPECT_EQ(cache->loads(), 6u + TextureCache::kSizesPerPicture)
      << "the size let go is loaded anew";
}

TEST_F(TextureCacheTest, TransparentPicturesAreNotMarkedOpaque) {
  content.Write("art/ring.svg", SolidSvg("0000ff", 10, true));
  auto cache = MakeCache(false);
  // A wrong opaque mark would let the renderer skip blending, and the clear edge would hide what
  // lies behind it.
  EXPECT_FALSE(Renderer::IsOpaque(cache->Get("art/ring", 20, 20)));
}

TEST_F(TextureCacheTest, AMirroredPictureIsKeptMirroredBesideTheOriginal) {
  // Red on the left half, blue on the right.
  content.Write("art/half.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)"
                                R"(<rect width="5" height="10" fill="#ff0000"/>)"
                                R"(<rect x="5" width="5" height="10" fill="#0000ff"/></svg>)");
  auto cache = MakeCache(false);
  SDL_Texture* plain = cache->Get("art/half", 100, 100);
  SDL_Texture* mirrored = cache->Get("art/half", 100, 100, SDL_FLIP_HORIZONTAL);
  // The flip is part of what identifies a kept texture. If it were not, the second request would
  // return the plain picture.
  ASSERT_NE(plain, mirrored);
  EXPECT_EQ(cache->Get("art/half", 100, 100, SDL_FLIP_HORIZONTAL), mirrored);
  const auto leftAndRight = [this](SDL_Texture* texture) {
    renderer->BeginFrame(Color::Black());
    renderer->DrawTexture(texture, {0, 0, 100, 100}, Color::White());
    renderer->EndFrame();
    const SurfacePtr frame = renderer->ReadPixels();
    // The samples lie 10 pixels in from either side, well away from the seam at 50 where smoothing
    // could mix the two colours.
    return std::pair{PixelAt(*frame, 10, 50), PixelAt(*frame, 90, 50)};
  };
  EXPECT_EQ(leftAndRight(plain), std::pair(0xFF0000u, 0x0000FFu));
  EXPECT_EQ(leftAndRight(mirrored), std::pair(0x0000FFu, 0xFF0000u));
}

TEST_F(TextureCacheTest, APngWithAClearColourIsNotTakenForOpaque) {
  // An 8×8 palette PNG whose first colour is marked clear (a tRNS entry) and fills the top-left
  // 2×2 corner; the rest is green. Such pictures load with a colour key, not an alpha channel.
  static constexpr unsigned char kKeyedPng[] = {
      0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48,
      0x44, 0x52, 0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00, 0x08, 0x08, 0x03, 0x00, 0x00,
      0x00, 0xf3, 0xd1, 0x4e, 0xb9, 0x00, 0x00, 0x00, 0x06, 0x50, 0x4c, 0x54, 0x45, 0xff,
      0x00, 0xff, 0x00, 0x80, 0x00, 0xa4, 0x25, 0x8c, 0xb9, 0x00, 0x00, 0x00, 0x01, 0x74,
      0x52, 0x4e, 0x53, 0x00, 0x40, 0xe6, 0xd8, 0x66, 0x00, 0x00, 0x00, 0x14, 0x49, 0x44,
      0x41, 0x54, 0x78, 0x9c, 0x63, 0x60, 0x60, 0x60, 0x04, 0x03, 0x06, 0x38, 0x83, 0x91,
      0x91, 0x0c, 0x06, 0x00, 0x08, 0x40, 0x00, 0x3d, 0x8b, 0xd6, 0xe5, 0xca, 0x00, 0x00,
      0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82,
  };
  std::filesystem::create_directories(content.Path() / "icons");
  // The stream is a temporary, so it is flushed and closed at the end of this statement and the
  // file is complete before the cache reads it. Binary mode keeps the bytes unchanged.
  std::ofstream(content.Path() / "icons" / "keyed.png", std::ios::binary)
      .write(reinterpret_cast<const char*>(kKeyedPng), sizeof kKeyedPng);
  auto cache = MakeCache(false);
  SDL_Texture* keyed = cache->Get("icons/keyed", 8, 8);
  // This comes first to show that the picture was read; otherwise the next check would be about
  // the placeholder.
  EXPECT_FALSE(cache->IsPlaceholder(keyed));
  EXPECT_FALSE(Renderer::IsOpaque(keyed));
}

TEST_F(TextureCacheTest, PngLoadsOnceAtItsOwnSize) {
  SurfacePtr picture(SDL_CreateRGBSurfaceWithFormat(0, 16, 8, 32, SDL_PIXELFORMAT_RGBA32));
  SDL_FillRect(picture.get(), nullptr, SDL_MapRGBA(picture->format, 0, 0, 255, 255));
  std::filesystem::create_directories(content.Path() / "icons");
  // The folder is made beforehand because saving a PNG does not create it.
  ASSERT_EQ(IMG_SavePNG(picture.get(), (content.Path() / "icons" / "gem.png").string().c_str()), 0);
  auto cache = MakeCache(false);
  SDL_Texture* a = cache->Get("icons/gem", 64, 64);
  SDL_Texture* b = cache->Get("icons/gem.png", 128, 128);
  // 64 was asked for, but a PNG keeps its own width of 16. Any other size therefore returns the
  // same texture, and scaling is left to drawing.
  EXPECT_EQ(SizeOf(a).x, 16);
  EXPECT_EQ(cache->Get("icons/gem", 300, 300), a);
  EXPECT_NE(b, nullptr);
  EXPECT_EQ(MiddleOf(a), 0x0000FFu);
}

TEST_F(TextureCacheTest, UnreadablePictureIsThePlaceholder) {
  content.Write("art/broken.svg", "this is not an svg");
  content.Write("art/broken.png", "\x89PNG but not really");
  auto cache = MakeCache(false);
  EXPECT_TRUE(cache->IsPlaceholder(cache->Get("art/broken.png", 10, 10)));
  EXPECT_TRUE(cache->IsPlaceholder(cache->Get("art/broken.svg", 10, 10)));
  // A name with no file behind it ends the same way as a damaged file, so callers get a texture
  // they can draw in both cases.
  EXPECT_TRUE(cache->IsPlaceholder(cache->Get("art/missing", 10, 10)));
}

// A damaged or enormous SVG is refused by looking at the document, before anything is drawn or
// allocated for it.
TEST_F(TextureCacheTest, DamagedOrEnormousSvgIsThePlaceholderWithoutDrawingIt) {
  // At four bytes a pixel, 100000 by 100000 would take 40 GB, so the size has to be judged before
  // a surface is made.
  content.Write("art/huge.svg",
                R"(<svg xmlns="http://www.w3.org/2000/svg" width="100000" height="100000">)"
                R"(<rect width="100000" height="100000" fill="#ff0000"/></svg>)");
  // The text stops in the middle of a tag, after a rectangle that is complete. A reader that draws
  // as it goes would show the red square instead of refusing the file.
  content.Write("art/cut.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" )"
                               R"(height="10"><rect width="10" height="10" fill="#ff0000"/><g)");
  content.Write("art/html.svg", "<html><body>not a picture</body></html>");
  content.Write("art/boxed.svg",
                R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 30"></svg>)");
  auto cache = MakeCache(false);
  for (const char* picture : {"art/huge", "art/cut", "art/html"}) {
    SCOPED_TRACE(picture);
    const SDL_Point size = cache->NaturalSize(picture);
    // A refused document reports 0 by 0, so code that divides by the natural size must check for
    // it.
    EXPECT_EQ(size.x, 0);
    EXPECT_EQ(size.y, 0);
    EXPECT_TRUE(cache->IsPlaceholder(cache->Get(picture, 10, 10)));
  }
  const SDL_Point boxed = cache->NaturalSize("art/boxed");
  // Without width and height attributes, the size comes from the last two numbers of the viewBox.
  EXPECT_EQ(boxed.x, 40);
  EXPECT_EQ(boxed.y, 30);
}

TEST_F(TextureCacheTest, LargePicturesAreServedFromTheDiskCacheUntilTheirFileChanges) {
  content.Write("art/station.svg", SolidSvg("ff0000"));
  {
    auto first = MakeCache(true);
    EXPECT_EQ(MiddleOf(first->Get("art/station", 600, 400)), 0xFF0000u);
    EXPECT_TRUE(std::filesystem::is_empty(cacheDir.Path()));  // nothing is written mid-frame
    // Ending the frame writes the raster to disk. Without this call the folder would stay empty
    // and the entry count below would fail.
    first->EndFrame();
  }
  std::vector<std::filesystem::path> entries;
  for (const auto& entry : std::filesystem::directory_iterator(cacheDir.Path())) {
    entries.push_back(entry.path());
  }
  ASSERT_EQ(entries.size(), 1u);
  // Paint the kept entry green: a later start shows green, so it came from the disk.
  SurfacePtr kept(SDL_LoadBMP(entries[0].string().c_str()));
  ASSERT_NE(kept, nullptr);
  SDL_FillRect(kept.get(), nullptr, SDL_MapRGBA(kept->format, 0, 255, 0, 255));
  ASSERT_EQ(SDL_SaveBMP(kept.get(), entries[0].string().c_str()), 0);
  // The unnamed cache lives until the whole expression is done, so its texture is still valid
  // while MiddleOf draws it.
  EXPECT_EQ(MiddleOf(MakeCache(true)->Get("art/station", 600, 400)), 0x00FF00u);

  // A small picture is not kept.
  {
    auto cache = MakeCache(true);
    content.Write("art/icon.svg", SolidSvg("0000ff"));
    cache->Get("art/icon", 64, 64);
    cache->EndFrame();
  }
  // Still one entry, the one for the station: the 64 by 64 icon was not written although its frame
  // ended.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(cacheDir.Path()),
                          std::filesystem::directory_iterator()),
            1);

  // A changed picture is rasterized again.
  content.Write("art/station.svg", SolidSvg("0000ff", 12));
  // The new document is exactly as many bytes long as the old one, so the file's length alone
  // would not reveal the change. Blue shows that the green entry was passed over.
  EXPECT_EQ(MiddleOf(MakeCache(true)->Get("art/station", 600, 400)), 0x0000FFu);
}

TEST_F(TextureCacheTest, ACorruptDiskEntryIsIgnored) {
  content.Write("art/station.svg", SolidSvg("ff0000"));
  {
    auto first = MakeCache(true);
    first->Get("art/station", 600, 400);
    first->EndFrame();
  }
  for (const auto& entry : std::filesystem::directory_iterator(cacheDir.Path())) {
    // The entry keeps its name, so the next cache does find it and has to notice that its contents
    // are not a picture.
    std::ofstream(entry.path(), std::ios::trunc) << "garbage";
  }
  auto cache = MakeCache(true);
  SDL_Texture* texture = cache->Get("art/station", 600, 400);
  // The SVG itself is intact, so the cache must fall back to rasterizing it. A bad entry costs
  // time but never the picture.
  EXPECT_FALSE(cache->IsPlaceholder(texture));
  EXPECT_EQ(MiddleOf(texture), 0xFF0000u);
}

}  // namespace
}  // namespace anvil
