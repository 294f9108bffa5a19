#include "crafting/GradeRoll.h"

#include <gtest/gtest.h>

#include <array>

#include "platform/random/Random.h"

namespace anvil {
namespace {

TEST(GradeRollTest, TheLowestRollFollowsTheGradingSkillUpToItsLimit) {
  struct Case {
    int points;
    int limit;
    int lowest;
  };
  for (const Case& c : {Case{0, 5, 0}, Case{5, 5, 35}, Case{6, 14, 42}, Case{14, 14, 98},
                        // A record holding more points than the skill can reach counts the
                        // limit only.
                        Case{15, 5, 35}, Case{40, 14, 98},
                        // Without a known limit the roll still keeps the top value to fall on.
                        Case{20, -1, 99}, Case{-3, 5, 0}}) {
    EXPECT_EQ(GradeRoll::LowestRoll(c.points, c.limit), c.lowest)
        << c.points << " points, limit " << c.limit;
  }
}

TEST(GradeRollTest, EachRollFallsInItsGradeBand) {
  struct Case {
    int roll;
    int grade;
    const char* letter;
    int reward;
  };
  for (const Case& c :
       {Case{0, 0, "C", 0}, Case{39, 0, "C", 0}, Case{40, 1, "B", 3}, Case{69, 1, "B", 3},
        Case{70, 2, "A", 5}, Case{89, 2, "A", 5}, Case{90, 3, "S", 10}, Case{99, 3, "S", 10}}) {
    const int grade = GradeRoll::GradeOf(c.roll);
    EXPECT_EQ(grade, c.grade) << "roll " << c.roll;
    EXPECT_EQ(GradeRoll::Letter(grade), c.letter) << "roll " << c.roll;
    EXPECT_EQ(GradeRoll::RewardPercent(grade), c.reward) << "roll " << c.roll;
  }
  EXPECT_EQ(GradeRoll::Letter(4), "");
  EXPECT_EQ(GradeRoll::RewardPercent(-1), 0);
}

// How often each grade comes out of many rolls.
std::array<int, 4> GradesOf(int points, int limit, int rolls) {
  Random random(77);
  std::array<int, 4> seen{};
  for (int i = 0; i < rolls; ++i) {
    const int roll = GradeRoll::Roll(random, points, limit);
    EXPECT_GE(roll, GradeRoll::LowestRoll(points, limit));
    EXPECT_LE(roll, GradeRoll::kTopRoll);
    ++seen[static_cast<std::size_t>(GradeRoll::GradeOf(roll))];
  }
  return seen;
}

TEST(GradeRollTest, RollsCoverTheRangeTheSkillLeaves) {
  // No points: all four grades, near 40/30/20/10 percent.
  const std::array<int, 4> fresh = GradesOf(0, 5, 4000);
  EXPECT_NEAR(fresh[0], 1600, 150);
  EXPECT_NEAR(fresh[1], 1200, 150);
  EXPECT_NEAR(fresh[2], 800, 120);
  EXPECT_NEAR(fresh[3], 400, 100);
  // Six points start the roll at 42: C cannot come out; five points still leave 35..39.
  EXPECT_EQ(GradesOf(6, 14, 2000)[0], 0);
  EXPECT_GT(GradesOf(5, 14, 2000)[0], 0);
  // Points beyond the limit (here 15 with a limit of 5, which would start the roll at 105)
  // grade as at the limit: every grade can still come out, not only S.
  const std::array<int, 4> overfull = GradesOf(15, 5, 2000);
  EXPECT_GT(overfull[0], 0);
  EXPECT_LT(overfull[3], 2000);
}

}  // namespace
}  // namespace anvil
