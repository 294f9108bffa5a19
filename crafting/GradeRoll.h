#pragma once

#include <string_view>

namespace anvil {

class Random;

// The quality grade a piece made at the workstation comes out with: a roll from a lowest value
// (seven for every point of the grading skill) up to 99, read against the grade bands S 90..99,
// A 70..89, B 40..69 and C below 40. The grade is stored with the piece (0 C, 1 B, 2 A, 3 S) and
// raises the pay of an order filled with it. Used by the workstation; a pure rule, tested alone.
class GradeRoll {
 public:
  static constexpr int kGradeC = 0;
  static constexpr int kGradeB = 1;
  static constexpr int kGradeA = 2;
  static constexpr int kGradeS = 3;
  static constexpr int kTopRoll = 99;
  static constexpr int kRollPerPoint = 7;
  // The grading skill (skill 8).
  static constexpr int kGradingSkill = 8;

  // The lowest roll for `points` in the grading skill. The points count no further than the
  // skill's limit (a record may hold more than the skill can reach; a negative limit means the
  // limit is unknown), and the lowest roll never passes the top one, so the roll always has a
  // range to fall in.
  static int LowestRoll(int points, int limit);
  // A roll, uniform from LowestRoll up to 99 inclusive.
  static int Roll(Random& random, int points, int limit);

  // The grade of a roll, its letter, and the reward percent an order adds for it.
  static int GradeOf(int roll);
  static std::string_view Letter(int grade);
  static int RewardPercent(int grade);
};

}  // namespace anvil
