/*
 * Checks how the picture's changed parts are found from two lists of draw commands, so that little
 * more than those parts is painted again. The table tests give FrameDamage::Between a list before
 * and one now, and check that the changes are covered, the area is bounded and the rectangles are
 * disjoint. The other tests look at the pieces: Spans joins and cuts rectangles by bands of rows,
 * Mark gives the places a command touches, and Covers tells whether a command hides what is below.
 * Commands are sealed before use.
 */
#include "app/FrameDamage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/SdlDeleter.h"
#include "app/TexturePixels.h"

namespace anvil {
namespace {

// A sealed solid fill of `rect` in `shade` (shades tell commands apart), clipped to a 1280×720
// picture, as the renderer records one.
DrawCommand Fill(SDL_Rect rect, Uint8 shade) {
  DrawCommand command;
  command.kind = DrawCommand::Kind::Fill;
  command.blend = SDL_BLENDMODE_NONE;
  command.color = {shade, shade, shade, 255};
  command.target = {static_cast<float>(rect.x), static_cast<float>(rect.y),
                    static_cast<float>(rect.w), static_cast<float>(rect.h)};
  command.clip = {0, 0, 1280, 720};
  // A non-fatal check, since the fatal ones cannot be used in a function that returns a value.
  EXPECT_TRUE(command.Seal());
  return command;
}

// Whether the rectangles (which do not overlap) cover all of `inner`.
bool Inside(const SDL_Rect& inner, const std::vector<SDL_Rect>& rects) {
  // Adds up the shared areas and compares the sum with the whole. Overlapping rectangles would be
  // counted twice and could hide a gap, which is why the table test also checks that repaints do
  // not overlap.
  long long covered = 0;
  for (const SDL_Rect& r : rects) {
    SDL_Rect part{};
    if (SDL_IntersectRect(&inner, &r, &part) == SDL_TRUE)
      covered += static_cast<long long>(part.w) * part.h;
  }
  return covered == static_cast<long long>(inner.w) * inner.h;
}

const SDL_Rect kA{10, 10, 100, 100};
const SDL_Rect kB{60, 60, 100, 100};  // overlaps A
const SDL_Rect kC{600, 300, 50, 50};  // apart from both
// C moved 14 to the right: the two share 36 columns, and together they span 64 by 50 pixels.
const SDL_Rect kMoved{614, 300, 50, 50};

struct DamageCase {
  const char* name;
  std::vector<DrawCommand> before;
  std::vector<DrawCommand> now;
  std::vector<SDL_Rect> mustRepaint;  // each inside one repainted rectangle
  long long mostArea;                 // the repainted area stays below this
};

class FrameDamageCases : public ::testing::TestWithParam<DamageCase> {};

TEST_P(FrameDamageCases, RepaintsWhatChangedAndLittleElse) {
  const DamageCase& c = GetParam();
  FrameDamage frames;
  const std::vector<SDL_Rect> damage = frames.Between(c.before, c.now);
  for (const SDL_Rect& wanted : c.mustRepaint) {
    EXPECT_TRUE(Inside(wanted, damage)) << "not repainted: " << wanted.x << "," << wanted.y;
  }
  // Bounds the waste, as repainting the whole picture would pass the check above. In "Moved" the
  // old and new places cover 64 * 50 = 3200 pixels and 4200 are allowed; in "Unchanged" the limit
  // is 0, so nothing may be repainted.
  EXPECT_LE(FrameDamage::Area(damage), c.mostArea);
  for (std::size_t i = 0; i < damage.size(); ++i) {
    for (std::size_t j = i + 1; j < damage.size(); ++j) {
      EXPECT_FALSE(SDL_HasIntersection(&damage[i], &damage[j])) << "repaints overlap";
    }
  }
}

// In "Reordered" A and B share the square from 60 to 110 both ways, which must be repainted. The
// limit of 160 * 160 leaves room for their common bounds of 150 * 150 but not for much more.
INSTANTIATE_TEST_SUITE_P(
    Frames, FrameDamageCases,
    ::testing::Values(
        DamageCase{"Unchanged",
                   {Fill(kA, 1), Fill(kB, 2), Fill(kC, 3)},
                   {Fill(kA, 1), Fill(kB, 2), Fill(kC, 3)},
                   {},
                   0},
        DamageCase{"Moved",
                   {Fill(kA, 1), Fill(kC, 3)},
                   {Fill(kA, 1), Fill(kMoved, 3)},
                   {kC, kMoved},
                   70 * 60},
        DamageCase{
            "Recoloured", {Fill(kA, 1), Fill(kC, 3)}, {Fill(kA, 1), Fill(kC, 4)}, {kC}, 60 * 60},
        DamageCase{"Removed", {Fill(kA, 1), Fill(kC, 3)}, {Fill(kA, 1)}, {kC}, 60 * 60},
        DamageCase{"Added", {Fill(kA, 1)}, {Fill(kA, 1), Fill(kC, 3)}, {kC}, 60 * 60},
        // The same two commands drawn the other way round differ where they overlap.
        DamageCase{"Reordered",
                   {Fill(kA, 1), Fill(kB, 2), Fill(kC, 3)},
                   {Fill(kB, 2), Fill(kA, 1), Fill(kC, 3)},
                   {SDL_Rect{60, 60, 50, 50}},
                   160 * 160},
        DamageCase{"ChangedInTheMiddle",
                   {Fill(kA, 1), Fill(kC, 3), Fill(kB, 2)},
                   {Fill(kA, 1), Fill(kC, 5), Fill(kB, 2)},
                   {kC},
                   60 * 60}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(FrameDamageTest, SpansJoinWithinABandAndAreCutAtBands) {
  constexpr int kBand = FrameDamage::kBandRows;
  FrameDamage frames;
  const std::vector<SDL_Rect> spans = frames.Spans({
      {100, 4, 50, 10},         // band 0
      {140, 8, 40, 10},         // band 0, overlapping the first
      {180, 2, 10, 5},          // band 0, touching the second
      {400, 4, 20, 10},         // band 0, apart
      {10, kBand - 6, 30, 12},  // bands 0 and 1
  });
  // Ordered by band, then from left to right. The first three join into x 100 to 190 and y 2 to
  // 18; the last is cut into 6 rows on each side of the band's edge. The numbers hold only while a
  // band has at least 18 rows.
  const std::vector<SDL_Rect> expected = {
      {10, kBand - 6, 30, 6}, {100, 2, 90, 16}, {400, 4, 20, 10}, {10, kBand, 30, 6}};
  ASSERT_EQ(spans.size(), expected.size());
  for (std::size_t i = 0; i < spans.size(); ++i) {
    EXPECT_TRUE(SDL_RectEquals(&spans[i], &expected[i]))
        << i << ": " << spans[i].x << "," << spans[i].y << " " << spans[i].w << "x" << spans[i].h;
  }
}

TEST(FrameDamageTest, AKeptCopyMarksOnlyItsVisibleBands) {
  // 40×64 pixels, clear but for a 4-pixel column at x 10..13 in the top 16 rows and at x 30..33
  // in rows 32..47.
  SurfacePtr picture(SDL_CreateRGBSurfaceWithFormat(0, 40, 64, 32, SDL_PIXELFORMAT_ARGB8888));
  SDL_FillRect(picture.get(), nullptr, 0);
  SDL_Rect top{10, 0, 4, 16};
  SDL_Rect lower{30, 32, 4, 16};
  // Half transparent, while the lower column is fully opaque: both have to count as visible.
  SDL_FillRect(picture.get(), &top, 0x80FF0000u);
  SDL_FillRect(picture.get(), &lower, 0xFF00FF00u);
  const auto kept = TexturePixels::Of(*picture, true);
  ASSERT_FALSE(kept->opaque);
  DrawCommand copy;
  copy.kind = DrawCommand::Kind::Copy;
  // The target has the picture's own size, so pixels map one to one: the column at 10,0 lands at
  // 210,100 and the one at 30,32 at 230,132.
  copy.target = {200.0f, 100.0f, 40.0f, 64.0f};
  copy.clip = {0, 0, 1280, 720};
  // A plain pointer into what kept owns, so kept has to outlive the command.
  copy.kept = kept.get();
  ASSERT_TRUE(copy.Seal());
  std::vector<SDL_Rect> marked;
  copy.Mark(marked);
  // Two marks and no more: the clear rows 16 to 31 and 48 to 63 give none.
  ASSERT_EQ(marked.size(), 2u);
  const SDL_Rect first{210, 100, 4, 16};
  const SDL_Rect second{230, 132, 4, 16};
  EXPECT_TRUE(SDL_RectEquals(&marked[0], &first));
  EXPECT_TRUE(SDL_RectEquals(&marked[1], &second));
}

TEST(FrameDamageTest, OnlyOpaqueCommandsCoverWhatIsBelow) {
  const DrawCommand solid = Fill({100, 100, 200, 200}, 9);
  EXPECT_TRUE(solid.Covers({150, 150, 50, 50}));
  EXPECT_FALSE(solid.Covers({90, 150, 50, 50}));  // reaches past its edge
  DrawCommand glass = Fill({100, 100, 200, 200}, 9);
  glass.color.a = 128;
  glass.blend = SDL_BLENDMODE_BLEND;
  // Fill had already sealed it as a solid command, so it is sealed again after the colour and
  // blend have changed.
  ASSERT_TRUE(glass.Seal());
  EXPECT_FALSE(glass.Covers({150, 150, 50, 50}));
}

}  // namespace
}  // namespace anvil
