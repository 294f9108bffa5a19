#include <gtest/gtest.h>

#include <cmath>

#include "app/Letterbox.h"

namespace anvil {
namespace {

struct FitCase {
  const char* label;
  Vector2 output;
  Vector2 window;
  float scale;
  Rect viewport;
};

class LetterboxFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(LetterboxFit, ScalesByOneFactorAndCentresThePicture) {
  const FitCase& c = GetParam();
  const Letterbox box(c.output, c.window);
  EXPECT_FLOAT_EQ(box.scale(), c.scale);
  EXPECT_FLOAT_EQ(box.viewport().x, c.viewport.x);
  EXPECT_FLOAT_EQ(box.viewport().y, c.viewport.y);
  EXPECT_FLOAT_EQ(box.viewport().width, c.viewport.width);
  EXPECT_FLOAT_EQ(box.viewport().height, c.viewport.height);
  // The picture's corners map to the viewport's corners and back, through window points.
  const Vector2 pointsPerPixel{c.window.x / c.output.x, c.window.y / c.output.y};
  const Vector2 far = box.ToOutput(Vector2{1280.0f, 720.0f});
  EXPECT_NEAR(far.x, c.viewport.x + c.viewport.width, 1e-3);
  EXPECT_NEAR(far.y, c.viewport.y + c.viewport.height, 1e-3);
  const Vector2 back = box.WindowToLogical({far.x * pointsPerPixel.x, far.y * pointsPerPixel.y});
  EXPECT_NEAR(back.x, 1280.0f, 1e-2);
  EXPECT_NEAR(back.y, 720.0f, 1e-2);
}

INSTANTIATE_TEST_SUITE_P(
    WindowSizes, LetterboxFit,
    ::testing::Values(
        FitCase{"Native", {1280, 720}, {1280, 720}, 1.0f, {0, 0, 1280, 720}},
        FitCase{"HalfSize", {640, 360}, {640, 360}, 0.5f, {0, 0, 640, 360}},
        FitCase{"WideBarsLeftRight", {1920, 720}, {1920, 720}, 1.0f, {320, 0, 1280, 720}},
        FitCase{"TallBarsTopBottom", {1280, 1024}, {1280, 1024}, 1.0f, {0, 152, 1280, 720}},
        FitCase{"FourByThree", {800, 600}, {800, 600}, 0.625f, {0, 75, 800, 450}},
        FitCase{"HighDpiDoublePixels", {2560, 1440}, {1280, 720}, 2.0f, {0, 0, 2560, 1440}},
        FitCase{"HighDpiWithBars", {3000, 1440}, {1500, 720}, 2.0f, {220, 0, 2560, 1440}}),
    [](const auto& testCase) { return std::string(testCase.param.label); });

struct PointCase {
  Vector2 output;
  Vector2 window;
  Vector2 windowPoint;
  Vector2 logical;
  bool inside;
};

class LetterboxPointer : public ::testing::TestWithParam<PointCase> {};

TEST_P(LetterboxPointer, MapsWindowPointsToLogicalCoordinates) {
  const PointCase& c = GetParam();
  const Letterbox box(c.output, c.window);
  const Vector2 logical = box.WindowToLogical(c.windowPoint);
  EXPECT_NEAR(logical.x, c.logical.x, 1e-3);
  EXPECT_NEAR(logical.y, c.logical.y, 1e-3);
  EXPECT_EQ(Letterbox::InsidePicture(logical), c.inside);
}

INSTANTIATE_TEST_SUITE_P(
    Points, LetterboxPointer,
    ::testing::Values(
        // The centre of any window is the centre of the picture.
        PointCase{{1920, 720}, {1920, 720}, {960, 360}, {640, 360}, true},
        // A click on the left bar lands left of the picture.
        PointCase{{1920, 720}, {1920, 720}, {100, 360}, {-220, 360}, false},
        // Half-size window: every point doubles.
        PointCase{{640, 360}, {640, 360}, {10, 20}, {20, 40}, true},
        // High DPI: points are half the pixels, so the logical point equals the window point.
        PointCase{{2560, 1440}, {1280, 720}, {300, 200}, {300, 200}, true},
        // Top bar of a tall window.
        PointCase{{1280, 1024}, {1280, 1024}, {640, 100}, {640, -52}, false},
        // The far corner pixel is just outside the picture.
        PointCase{{1280, 720}, {1280, 720}, {1280, 720}, {1280, 720}, false}));

TEST(Letterbox, ZeroSizedOutputKeepsAUsableScale) {
  const Letterbox box({0.0f, 0.0f});
  EXPECT_GT(box.scale(), 0.0f);
  const Vector2 logical = box.WindowToLogical({0.0f, 0.0f});
  EXPECT_TRUE(std::isfinite(logical.x));
  EXPECT_TRUE(std::isfinite(logical.y));
}

}  // namespace
}  // namespace anvil
