/*
 * Reads the skills' limits, points, reset price and colour, and holds each skill's limit to a
 * range of its own. The ranges stand in kLimitRanges, whose row k belongs to entry k of
 * /limitSkillPoint, so file, array and table must keep one order. Problems gather in the reader,
 * and ok() decides at the end.
 */
#include "scenes/values/SkillValues.h"

#include <limits>
#include <string>

#include "platform/content/ContentReader.h"

namespace anvil {

namespace {

constexpr int kMost = std::numeric_limits<int>::max();

// The most level of each skill, as far as the skills' own effects allow: the woodcutting
// bar's swing (50 / max) needs at most 50, the grade roll (7 x level below 100) at most 14,
// and the melt amount chooser needs at least 2.
struct LimitRange {
  int least;
  int most;
};
// Counted from 0, row 8 stops at 14 because 7 x 14 = 98 stays below 100 and 7 x 15 = 105 does not;
// row 3 starts at 2 for the chooser. If kSkills grew without a new row here, the missing one would
// be {0, 0} and admit no limit above 0.
constexpr std::array<LimitRange, SkillValues::kSkills> kLimitRanges = {{{1, 50},
                                                                        {1, kMost},
                                                                        {1, kMost},
                                                                        {2, kMost},
                                                                        {1, kMost},
                                                                        {1, kMost},
                                                                        {1, kMost},
                                                                        {1, kMost},
                                                                        {1, 14},
                                                                        {1, kMost}}};

}  // namespace

Result<SkillValues> SkillValues::Read(const std::filesystem::path& contentDir) {
  ContentReader reader = ContentReader::OpenJson(contentDir / "scene" / "skills.json");
  SkillValues values;
  values.skillpointLevel = reader.ReadIntIn("/skillpointLevel", 1, 1, kMost);
  const std::size_t limits = reader.Count("/limitSkillPoint");
  if (!reader.lastReadFailed() && limits != kSkills) {
    reader.Note("/limitSkillPoint",
                "must list " + std::to_string(kSkills) + " numbers, one per skill");
  }
  // The array's size bounds k for kLimitRanges too, so a list that is too long cannot reach past
  // the table; a short one leaves the remaining skills unread.
  for (std::size_t k = 0; k < values.limitSkillPoint.size() && k < limits; ++k) {
    values.limitSkillPoint[k] = reader.ReadIntIn(ContentReader::Child("/limitSkillPoint", k), 1,
                                                 kLimitRanges[k].least, kLimitRanges[k].most);
  }
  values.blowPoint = reader.ReadFloatIn("/blowPoint", values.blowPoint, 0.0f, 1.0f);
  values.hammerPoint = reader.ReadIntIn("/hammerPoint", values.hammerPoint, 0, kMost);
  values.negotiationPoint =
      reader.ReadFloatIn("/negotiationPoint", values.negotiationPoint, 0.0f, 1.0f);
  values.skillResetPrice = reader.ReadIntIn("/skillResetPrice", values.skillResetPrice, 0, kMost);
  values.deactivedColor = reader.ReadColor("/deactivedColor", values.deactivedColor);
  if (!reader.ok()) return Result<SkillValues>::FromStatus(reader.status());
  return values;
}

}  // namespace anvil
