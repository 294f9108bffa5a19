#include "app/FrameDamage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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
  EXPECT_TRUE(command.Seal());
  return command;
}

bool Inside(const SDL_Rect& inner, const std::vector<SDL_Rect>& rects) {
  for (const SDL_Rect& r : rects) {
    if (inner.x >= r.x && inner.y >= r.y && inner.x + inner.w <= r.x + r.w &&
        inner.y + inner.h <= r.y + r.h) {
      return true;
    }
  }
  return false;
}

const SDL_Rect kA{10, 10, 100, 100};
const SDL_Rect kB{60, 60, 100, 100};    // overlaps A
const SDL_Rect kC{600, 300, 50, 50};    // apart from both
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
  const std::vector<SDL_Rect> damage = FrameDamage::Between(c.before, c.now);
  for (const SDL_Rect& wanted : c.mustRepaint) {
    EXPECT_TRUE(Inside(wanted, damage)) << "not repainted: " << wanted.x << "," << wanted.y;
  }
  EXPECT_LE(FrameDamage::Area(damage), c.mostArea);
  for (std::size_t i = 0; i < damage.size(); ++i) {
    for (std::size_t j = i + 1; j < damage.size(); ++j) {
      EXPECT_FALSE(SDL_HasIntersection(&damage[i], &damage[j])) << "repaints overlap";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Frames, FrameDamageCases,
    ::testing::Values(
        DamageCase{"Unchanged", {Fill(kA, 1), Fill(kB, 2), Fill(kC, 3)},
                   {Fill(kA, 1), Fill(kB, 2), Fill(kC, 3)}, {}, 0},
        DamageCase{"Moved", {Fill(kA, 1), Fill(kC, 3)}, {Fill(kA, 1), Fill(kMoved, 3)},
                   {kC, kMoved}, 70 * 60},
        DamageCase{"Recoloured", {Fill(kA, 1), Fill(kC, 3)}, {Fill(kA, 1), Fill(kC, 4)}, {kC},
                   60 * 60},
        DamageCase{"Removed", {Fill(kA, 1), Fill(kC, 3)}, {Fill(kA, 1)}, {kC}, 60 * 60},
        DamageCase{"Added", {Fill(kA, 1)}, {Fill(kA, 1), Fill(kC, 3)}, {kC}, 60 * 60},
        // The same two commands drawn the other way round differ where they overlap.
        DamageCase{"Reordered", {Fill(kA, 1), Fill(kB, 2), Fill(kC, 3)},
                   {Fill(kB, 2), Fill(kA, 1), Fill(kC, 3)}, {SDL_Rect{60, 60, 50, 50}},
                   160 * 160},
        DamageCase{"ChangedInTheMiddle", {Fill(kA, 1), Fill(kC, 3), Fill(kB, 2)},
                   {Fill(kA, 1), Fill(kC, 5), Fill(kB, 2)}, {kC}, 60 * 60}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FrameDamageTest, AFrameThatChangedEverywhereIsOneRepaint) {
  std::vector<DrawCommand> before;
  std::vector<DrawCommand> now;
  for (int i = 0; i < 100; ++i) {
    before.push_back(Fill({i * 12, (i % 10) * 70, 10, 10}, 1));
    now.push_back(Fill({i * 12, (i % 10) * 70, 10, 10}, 2));
  }
  const std::vector<SDL_Rect> damage = FrameDamage::Between(before, now);
  ASSERT_EQ(damage.size(), 1u);
  EXPECT_TRUE(Inside({0, 0, 1198, 640}, damage));
}

TEST(FrameDamageTest, MergeJoinsOverlappingRectanglesAndKeepsApartOnes) {
  const std::vector<SDL_Rect> merged = FrameDamage::Merge({kA, kC, kB, {0, 0, 0, 5}});
  ASSERT_EQ(merged.size(), 2u);
  EXPECT_TRUE(Inside({10, 10, 150, 150}, merged));
  EXPECT_TRUE(Inside(kC, merged));
}

TEST(FrameDamageTest, OnlyOpaqueCommandsCoverWhatIsBelow) {
  const DrawCommand solid = Fill({100, 100, 200, 200}, 9);
  EXPECT_TRUE(solid.Covers({150, 150, 50, 50}));
  EXPECT_FALSE(solid.Covers({90, 150, 50, 50}));  // reaches past its edge
  DrawCommand glass = Fill({100, 100, 200, 200}, 9);
  glass.color.a = 128;
  glass.blend = SDL_BLENDMODE_BLEND;
  ASSERT_TRUE(glass.Seal());
  EXPECT_FALSE(glass.Covers({150, 150, 50, 50}));
}

}  // namespace
}  // namespace anvil
