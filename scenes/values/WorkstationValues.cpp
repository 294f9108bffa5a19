/*
 * Turns scene/workstation.json into checked workstation values: one ContentReader goes through the
 * station, the list, the making screen, the result and the grade colours, with the struct's
 * defaults as fallbacks. Problems do not stop the reading; the reader's state is looked at once,
 * after the last entry.
 */
#include "scenes/values/WorkstationValues.h"

#include "platform/content/ContentReader.h"

namespace anvil {

namespace {

constexpr float kMaxSeconds = 60.0f;
// Angles may go a full turn either way, so the sign can choose the direction.
constexpr float kMaxAngle = 360.0f;

}  // namespace

Result<WorkstationValues> WorkstationValues::Read(const std::filesystem::path& contentDir) {
  ContentReader reader = ContentReader::OpenJson(contentDir / "scene" / "workstation.json");
  WorkstationValues values;
  values.station = reader.ReadNonEmptyText("/station", values.station);
  values.listSlots = reader.ReadIntIn("/listSlots", values.listSlots, 1, 60);
  values.scrollTime = reader.ReadFloatIn("/scrollTime", values.scrollTime, 0.0f, kMaxSeconds);
  values.loadingTime =
      reader.ReadFloatIn("/making/loadingTime", values.loadingTime, 0.0f, kMaxSeconds);
  // The two tool times start at 0.05 seconds, whereas scrollTime and loadingTime may be 0.
  values.sawRotateTime =
      reader.ReadFloatIn("/making/sawRotateTime", values.sawRotateTime, 0.05f, kMaxSeconds);
  values.hammerRotateTime =
      reader.ReadFloatIn("/making/hammerRotateTime", values.hammerRotateTime, 0.05f, kMaxSeconds);
  values.sawRestAngle =
      reader.ReadFloatIn("/making/sawRestAngle", values.sawRestAngle, -kMaxAngle, kMaxAngle);
  values.sawSwingAngle =
      reader.ReadFloatIn("/making/sawSwingAngle", values.sawSwingAngle, -kMaxAngle, kMaxAngle);
  values.hammerSwingAngle = reader.ReadFloatIn("/making/hammerSwingAngle", values.hammerSwingAngle,
                                               -kMaxAngle, kMaxAngle);
  // The shift is signed, up to 400 pixels either way; the default is -88.
  values.badgeShift = reader.ReadFloatIn("/result/badgeShift", values.badgeShift, -400.0f, 400.0f);
  values.backLightTurnTime =
      reader.ReadFloatIn("/result/backLightTurnTime", values.backLightTurnTime, 0.1f, kMaxSeconds);
  values.gradeS = reader.ReadColor("/gradeColors/S", values.gradeS);
  values.gradeA = reader.ReadColor("/gradeColors/A", values.gradeA);
  values.gradeB = reader.ReadColor("/gradeColors/B", values.gradeB);
  values.gradeC = reader.ReadColor("/gradeColors/C", values.gradeC);
  // Checked only here, so a file with several wrong entries has them reported together.
  if (!reader.ok()) return Result<WorkstationValues>::FromStatus(reader.status());
  return values;
}

}  // namespace anvil
