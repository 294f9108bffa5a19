/*
 * Draws run-length pictures into small surfaces and compares the result with pixels worked out
 * here. Canvas makes the surfaces, Set and At write and read single pixels, and Near and Blended
 * judge the see-through ones. Solid, see-through and clear pixels are covered first, then runs cut
 * by the clip or by the target's edge, and last fully opaque pictures and the questions a picture
 * answers about itself.
 */
#include "app/RunLengthPicture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "app/SdlDeleter.h"

namespace anvil {
namespace {

// Pixels are written as 0xAARRGGBB, so a fill of 0 makes a fully clear surface.
SurfacePtr Canvas(int width, int height, std::uint32_t fill) {
  SurfacePtr surface(
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  SDL_FillRect(surface.get(), nullptr, fill);
  return surface;
}

// Pitch is in bytes and may include padding, so pitch / 4, not the width, is the step between
// rows. The position is not checked.
std::uint32_t At(const SDL_Surface& surface, int x, int y) {
  return static_cast<const std::uint32_t*>(surface.pixels)[y * (surface.pitch / 4) + x];
}

void Set(SDL_Surface& surface, int x, int y, std::uint32_t pixel) {
  static_cast<std::uint32_t*>(surface.pixels)[y * (surface.pitch / 4) + x] = pixel;
}

// Within one step of rounding on every channel.
bool Near(std::uint32_t a, std::uint32_t b) {
  // Stops before bit 24, so alpha is not compared. The step of tolerance matters: grey 0x20 under
  // alpha 128 leaves 15.94, which may come out as 15 or 16.
  for (int shift = 0; shift < 24; shift += 8) {
    const int ca = static_cast<int>((a >> shift) & 0xFF);
    const int cb = static_cast<int>((b >> shift) & 0xFF);
    if (ca - cb > 1 || cb - ca > 1) return false;
  }
  return true;
}

// A 6×2 picture: row 0 is clear, solid red, half-see-through green, clear, solid blue, solid
// blue; row 1 is clear.
SurfacePtr Sample() {
  SurfacePtr picture = Canvas(6, 2, 0);
  Set(*picture, 1, 0, 0xFFFF0000u);
  Set(*picture, 2, 0, 0x8000FF00u);
  Set(*picture, 4, 0, 0xFF0000FFu);
  Set(*picture, 5, 0, 0xFF0000FFu);
  return picture;
}

TEST(RunLengthPictureTest, CopiesSolidPixelsBlendsSeeThroughOnesAndLeavesClearOnes) {
  SurfacePtr picture = Sample();
  const RunLengthPicture runs(*picture);
  EXPECT_FALSE(runs.opaque());
  SurfacePtr screen = Canvas(10, 4, 0xFF202020u);
  // Picture pixel (x, y) lands at (2 + x, 1 + y), so the green one in column 2 is checked at (4,
  // 1).
  runs.DrawInto(*screen, 2, 1, {0, 0, 10, 4});
  EXPECT_EQ(At(*screen, 2, 1), 0xFF202020u);  // clear: untouched
  EXPECT_EQ(At(*screen, 3, 1), 0xFFFF0000u);  // solid: copied
  // 128/255 of green over grey 0x20.
  EXPECT_TRUE(Near(At(*screen, 4, 1), 0xFF108F10u)) << std::hex << At(*screen, 4, 1);
  EXPECT_EQ(At(*screen, 6, 1), 0xFF0000FFu);
  EXPECT_EQ(At(*screen, 7, 1), 0xFF0000FFu);
  EXPECT_EQ(At(*screen, 3, 2), 0xFF202020u);  // the clear second row
}

// Each channel of `over` at its alpha on `under`, rounded down: c·a + u·(255 − a), over 255.
std::uint32_t Blended(std::uint32_t over, std::uint32_t under) {
  const std::uint32_t a = over >> 24;
  std::uint32_t pixel = 0xFF000000u;
  for (int shift = 0; shift < 24; shift += 8) {
    const std::uint32_t c = (over >> shift) & 0xFF;
    const std::uint32_t u = (under >> shift) & 0xFF;
    // With c = 255, u = 32 and a = 128 this is (32640 + 4064) / 255 = 143.
    pixel |= ((c * a + u * (255 - a)) / 255) << shift;
  }
  return pixel;
}

TEST(RunLengthPictureTest, BlendsSeeThroughRunsOfEveryLengthAndStartExactly) {
  // Runs long and short, whole or entered part-way by the clip, with every kind of alpha and
  // colour: each pixel must be the exact blend, whichever way a run is worked through.
  std::uint32_t seed = 12345;
  // A fixed seed and wrapping unsigned arithmetic give the same pixels on every run, so a failure
  // can be repeated.
  const auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
  for (int length = 1; length <= 11; ++length) {
    // Counts the pixels the clip cuts from the left; staying below length leaves at least one to
    // draw.
    for (int skip = 0; skip < std::min(length, 3); ++skip) {
      SurfacePtr picture = Canvas(length, 1, 0);
      // Alpha falls between 1 and 254, so no pixel is clear or solid and the row stays one
      // see-through run.
      for (int x = 0; x < length; ++x)
        Set(*picture, x, 0, (next() & 0x00FFFFFFu) | ((1 + next() % 254) << 24));
      const RunLengthPicture runs(*picture);
      // One spare column on each side shows up any drawing past the ends of the run.
      SurfacePtr screen = Canvas(length + 2, 1, 0);
      for (int x = 0; x < length + 2; ++x) Set(*screen, x, 0, next() | 0xFF000000u);
      SurfacePtr before = Canvas(length + 2, 1, 0);
      // Keeps the screen as it was before drawing. Its pixels are all solid, so SDL's default
      // alpha blending copies them unchanged.
      SDL_BlitSurface(screen.get(), nullptr, before.get(), nullptr);
      // The clip cuts only the left end. With length 5 and skip 2 the picture covers columns 1 to
      // 5 and the clip starts at 3, so columns 3 to 5 are drawn.
      runs.DrawInto(*screen, 1, 0, {1 + skip, 0, length, 1});
      for (int x = 0; x < length + 2; ++x) {
        const bool drawn = x >= 1 + skip && x < 1 + length;
        const std::uint32_t expected =
            drawn ? Blended(At(*picture, x - 1, 0), At(*before, x, 0)) : At(*before, x, 0);
        EXPECT_EQ(At(*screen, x, 0), expected)
            << "length " << length << ", from " << skip << ", pixel " << x;
      }
    }
  }
}

TEST(RunLengthPictureTest, DrawsOnlyWithinTheClipAndTheTarget) {
  SurfacePtr picture = Sample();
  const RunLengthPicture runs(*picture);
  SurfacePtr screen = Canvas(10, 4, 0xFF000000u);
  runs.DrawInto(*screen, 2, 1, {6, 0, 1, 4});  // only column 6: the first blue pixel
  EXPECT_EQ(At(*screen, 3, 1), 0xFF000000u);
  EXPECT_EQ(At(*screen, 6, 1), 0xFF0000FFu);
  EXPECT_EQ(At(*screen, 7, 1), 0xFF000000u);
  // Hanging off the left and bottom edges of the target.
  SurfacePtr edge = Canvas(3, 1, 0xFF000000u);
  // At x = -4 the two blue pixels, columns 4 and 5, land on 0 and 1. The clip is far larger than
  // the target, so the target's own bounds must limit the drawing.
  runs.DrawInto(*edge, -4, 0, {-100, -100, 1000, 1000});
  EXPECT_EQ(At(*edge, 0, 0), 0xFF0000FFu);
  EXPECT_EQ(At(*edge, 1, 0), 0xFF0000FFu);
  EXPECT_EQ(At(*edge, 2, 0), 0xFF000000u);
  runs.DrawInto(*edge, 0, 5, {0, 0, 3, 1});  // wholly below: nothing
}

TEST(RunLengthPictureTest, AnOpaquePictureCopiesExactlyItsPixelsWithinTheClipAndTheTarget) {
  // Every pixel of a 5×4 opaque picture tells where it comes from.
  SurfacePtr picture = Canvas(5, 4, 0);
  for (int y = 0; y < 4; ++y) {
    // Green holds the column and blue the row plus one, so pixel (3, 2) is 0xFF000303.
    for (int x = 0; x < 5; ++x) Set(*picture, x, y, 0xFF000000u | (x << 8) | (y + 1));
  }
  const RunLengthPicture runs(*picture);
  ASSERT_TRUE(runs.opaque());
  struct Case {
    const char* label;
    int x, y;
    SDL_Rect clip;
  };
  // At (5, 4) only three columns and two rows fit on the 8×6 screen. The last clip starts at
  // column 6, just past the picture's last column, 5, so nothing may be drawn.
  for (const Case& c :
       {Case{"whole", 1, 1, {0, 0, 8, 6}}, Case{"clipped inside", 1, 1, {2, 2, 2, 2}},
        Case{"off the top left", -2, -1, {-10, -10, 100, 100}},
        Case{"off the bottom right", 5, 4, {0, 0, 8, 6}},
        Case{"clip beside it", 1, 1, {6, 0, 2, 6}}}) {
    SCOPED_TRACE(c.label);
    SurfacePtr screen = Canvas(8, 6, 0xFFABCDEFu);
    runs.DrawInto(*screen, c.x, c.y, c.clip);
    for (int y = 0; y < 6; ++y) {
      for (int x = 0; x < 8; ++x) {
        // The loops visit only screen pixels, so the target's edges need no test of their own
        // here.
        const bool inClip =
            x >= c.clip.x && x < c.clip.x + c.clip.w && y >= c.clip.y && y < c.clip.y + c.clip.h;
        const int px = x - c.x;
        const int py = y - c.y;
        const bool inPicture = px >= 0 && px < 5 && py >= 0 && py < 4;
        const std::uint32_t expected =
            inClip && inPicture ? 0xFF000000u | (px << 8) | (py + 1) : 0xFFABCDEFu;
        EXPECT_EQ(At(*screen, x, y), expected) << "at " << x << "," << y;
      }
    }
  }
}

TEST(RunLengthPictureTest, KnowsWhereItsVisiblePixelsAreAndWhetherItIsOpaque) {
  SurfacePtr picture = Sample();
  const RunLengthPicture runs(*picture);
  // The span runs from the first visible pixel to the last, columns 1 to 5; the clear pixel at
  // column 3 does not split it.
  const SDL_Rect top = runs.VisibleColumns(0, 1);
  EXPECT_EQ(top.x, 1);
  EXPECT_EQ(top.w, 5);
  // A row with nothing visible is told by its zero width.
  EXPECT_EQ(runs.VisibleColumns(1, 1).w, 0);
  SurfacePtr solid = Canvas(4, 3, 0xFF336699u);
  const RunLengthPicture full(*solid);
  EXPECT_TRUE(full.opaque());
  // Starts fully clear, so the check below also shows that alpha is written.
  SurfacePtr screen = Canvas(4, 3, 0);
  full.DrawInto(*screen, 0, 0, {0, 0, 4, 3});
  EXPECT_EQ(At(*screen, 3, 2), 0xFF336699u);
}

}  // namespace
}  // namespace anvil
