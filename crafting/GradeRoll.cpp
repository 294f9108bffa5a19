/*
 * Turns grading skill points into a lowest roll, draws a roll from there up to the top one, and
 * reads it as a grade that indexes the letter and reward tables.
 */
#include "crafting/GradeRoll.h"

#include <algorithm>
#include <array>

#include "platform/random/Random.h"

namespace anvil {

namespace {

// Both tables are indexed by grade, so their order must follow kGradeC to kGradeS.
constexpr std::array<std::string_view, 4> kLetters = {"C", "B", "A", "S"};
constexpr std::array<int, 4> kRewardPercents = {0, 3, 5, 10};

bool IsGrade(int grade) { return grade >= GradeRoll::kGradeC && grade <= GradeRoll::kGradeS; }

}  // namespace

int GradeRoll::LowestRoll(int points, int limit) {
  int counted = std::max(points, 0);
  if (limit >= 0) counted = std::min(counted, limit);
  // Five counted points give 35; fifteen would give 105 and are held to 99.
  return std::min(counted * kRollPerPoint, kTopRoll);
}

int GradeRoll::Roll(Random& random, int points, int limit) {
  // Range leaves out its upper bound, so the one added lets 99 come up.
  return random.Range(LowestRoll(points, limit), kTopRoll + 1);
}

int GradeRoll::GradeOf(int roll) {
  if (roll >= 90) return kGradeS;
  if (roll >= 70) return kGradeA;
  if (roll >= 40) return kGradeB;
  return kGradeC;
}

std::string_view GradeRoll::Letter(int grade) {
  return IsGrade(grade) ? kLetters[static_cast<std::size_t>(grade)] : std::string_view{};
}

int GradeRoll::RewardPercent(int grade) {
  return IsGrade(grade) ? kRewardPercents[static_cast<std::size_t>(grade)] : 0;
}

}  // namespace anvil
