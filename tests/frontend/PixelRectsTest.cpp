#include "app/PixelRects.h"

#include <gtest/gtest.h>

namespace anvil {
namespace {

// The inline questions must answer as SDL's own: overlapping, touching, nested, apart, empty
// and negative sizes, against one fixed rectangle.
TEST(PixelRectsTest, AnswersAsSdlDoes) {
  const SDL_Rect fixed{10, 20, 30, 40};
  const SDL_Rect others[] = {
      {0, 0, 15, 25},   {39, 59, 5, 5}, {40, 20, 5, 5},  {10, 60, 30, 1}, {15, 25, 5, 5},
      {0, 0, 100, 100}, {10, 20, 0, 5}, {12, 22, -3, 4}, {-5, 30, 16, 2}, {20, 10, 2, 100},
  };
  for (const SDL_Rect& other : others) {
    SDL_Rect expected{};
    const bool sdl = SDL_IntersectRect(&fixed, &other, &expected) == SDL_TRUE;
    SDL_Rect both{};
    ASSERT_EQ(PixelRects::Intersect(fixed, other, both), sdl)
        << other.x << "," << other.y << " " << other.w << "x" << other.h;
    EXPECT_EQ(PixelRects::Meet(fixed, other), SDL_HasIntersection(&fixed, &other) == SDL_TRUE);
    EXPECT_EQ(PixelRects::Meet(other, fixed), sdl);
    if (sdl) {
      EXPECT_EQ(both.x, expected.x);
      EXPECT_EQ(both.y, expected.y);
      EXPECT_EQ(both.w, expected.w);
      EXPECT_EQ(both.h, expected.h);
    }
  }
}

}  // namespace
}  // namespace anvil
