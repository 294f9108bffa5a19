/*
 * Loads the grinding settings from JSON: the marker's timing, the number of strokes, the bounds of
 * the nested grade windows and the grade colours. Read checks each number against its own range
 * first, then the six bounds against each other, and returns either the complete values or the
 * reader's status.
 */
#include "scenes/values/GrindingValues.h"

#include "platform/content/ContentReader.h"

namespace anvil {

Result<GrindingValues> GrindingValues::Read(const std::filesystem::path& contentDir) {
  ContentReader reader = ContentReader::OpenJson(contentDir / "scene" / "grinding.json");
  GrindingValues values;
  values.sliderMoveTime = reader.ReadFloatIn("/sliderMoveTime", values.sliderMoveTime, 0.5f, 10.0f);
  values.strokes = reader.ReadIntIn("/strokes", values.strokes, 1, 50);
  values.notBadMin = reader.ReadFloatIn("/windows/notBadMin", values.notBadMin, 0.0f, 1.0f);
  values.goodMin = reader.ReadFloatIn("/windows/goodMin", values.goodMin, 0.0f, 1.0f);
  values.excellentMin =
      reader.ReadFloatIn("/windows/excellentMin", values.excellentMin, 0.0f, 1.0f);
  values.excellentMax =
      reader.ReadFloatIn("/windows/excellentMax", values.excellentMax, 0.0f, 1.0f);
  values.goodMax = reader.ReadFloatIn("/windows/goodMax", values.goodMax, 0.0f, 1.0f);
  values.notBadMax = reader.ReadFloatIn("/windows/notBadMax", values.notBadMax, 0.0f, 1.0f);
  // Strictly rising bounds put the excellent window inside the good one and that inside the
  // not-bad one, with room on both sides. A goodMin of 0.4 with an excellentMin of 0.4 is noted,
  // though both lie within 0 to 1. All six must be read before this comparison.
  if (!(values.notBadMin < values.goodMin && values.goodMin < values.excellentMin &&
        values.excellentMin < values.excellentMax && values.excellentMax < values.goodMax &&
        values.goodMax < values.notBadMax)) {
    reader.Note("/windows",
                "the bounds must rise from notBadMin through goodMin, excellentMin, "
                "excellentMax and goodMax to notBadMax");
  }
  values.excellentColor = reader.ReadColor("/colors/excellent", values.excellentColor);
  values.goodColor = reader.ReadColor("/colors/good", values.goodColor);
  values.notBadColor = reader.ReadColor("/colors/notBad", values.notBadColor);
  values.badColor = reader.ReadColor("/colors/bad", values.badColor);
  if (!reader.ok()) return Result<GrindingValues>::FromStatus(reader.status());
  return values;
}

}  // namespace anvil
