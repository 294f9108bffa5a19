#include <gtest/gtest.h>

#include <vector>

#include "app/ShownFrames.h"

namespace anvil {
namespace {

long long Area(const std::vector<SDL_Rect>& rects) { return FrameDamage::Area(rects); }

// Whether every pixel of `wanted` lies in one of `rects`.
bool CoversAll(const std::vector<SDL_Rect>& rects, const SDL_Rect& wanted) {
  for (int y = wanted.y; y < wanted.y + wanted.h; ++y) {
    for (int x = wanted.x; x < wanted.x + wanted.w; ++x) {
      const SDL_Point point{x, y};
      bool in = false;
      for (const SDL_Rect& r : rects) in = in || SDL_PointInRect(&point, &r);
      if (!in) return false;
    }
  }
  return true;
}

// Three frames shown one after the other, each moving a walker a little to the right.
class ShownFramesTest : public ::testing::Test {
 protected:
  static constexpr SDL_Rect kFirst{100, 10, 20, 30};
  static constexpr SDL_Rect kSecond{110, 10, 20, 30};
  static constexpr SDL_Rect kThird{400, 200, 10, 10};

  void SetUp() override {
    shown.ShownWhole();
    shown.Shown({kFirst});
    shown.Shown({kSecond});
    shown.Shown({kThird});
  }

  ShownFrames shown;
};

TEST_F(ShownFramesTest, ABackBufferGetsWhatChangedSinceTheFrameItHolds) {
  struct Case {
    int age;
    std::vector<SDL_Rect> needed;
    long long mostPixels;  // what is copied, at most
  };
  const std::vector<Case> cases = {
      {1, {kThird}, 100},
      {2, {kSecond, kThird}, 20 * 30 + 100},
      // The walker's two places overlap: their shared pixels are copied once.
      {3, {kFirst, kSecond, kThird}, 30 * 30 + 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.age);
    const std::vector<SDL_Rect>* copied = shown.Since(c.age);
    ASSERT_NE(copied, nullptr);
    for (const SDL_Rect& rect : c.needed) EXPECT_TRUE(CoversAll(*copied, rect));
    EXPECT_LE(Area(*copied), c.mostPixels);
  }
  // The newest frame's own change only: nothing of the older ones.
  EXPECT_FALSE(CoversAll(*shown.Since(1), kSecond));
}

TEST_F(ShownFramesTest, AnUnknownOrTooOldBackBufferOrAWholeFrameSinceCopiesEverything) {
  EXPECT_EQ(shown.Since(0), nullptr);   // unknown
  EXPECT_EQ(shown.Since(-1), nullptr);  // nonsense from a driver
  EXPECT_EQ(shown.Since(4), nullptr);   // reaches the whole first frame
  EXPECT_EQ(shown.Since(5), nullptr);   // older than any frame shown
  shown.Shown({kFirst});
  shown.Shown({kSecond});
  // Four partial frames are remembered now, yet a fifth would be older than what is kept.
  EXPECT_NE(shown.Since(ShownFrames::kRemembered), nullptr);
  EXPECT_EQ(shown.Since(ShownFrames::kRemembered + 1), nullptr);
  shown.ShownWhole();
  EXPECT_EQ(shown.Since(1), nullptr);
  shown.Shown({kThird});
  EXPECT_NE(shown.Since(1), nullptr);
  EXPECT_EQ(shown.Since(2), nullptr);
}

}  // namespace
}  // namespace anvil
