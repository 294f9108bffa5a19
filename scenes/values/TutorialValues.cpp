/*
 * Turns scene/tutorial.json into checked tutorial values. Read takes the entries in turn through
 * one ContentReader and notes each broken rule without stopping; at the end the result is either
 * the values or the reader's status. The box size comes before the two corners because ReadCorner
 * needs it to tell whether the whole box fits on the screen.
 */
#include "scenes/values/TutorialValues.h"

#include <string>

#include "platform/content/ContentReader.h"

namespace anvil {

namespace {

constexpr int kLines = 39;  // the tutorials' lines, 0 to 38
constexpr float kScreenWidth = 1280.0f;
constexpr float kScreenHeight = 720.0f;

// A corner of the text box, whose whole box lies on the screen.
Vector2 ReadCorner(ContentReader& reader, const char* at, const Vector2& size,
                   const Vector2& fallback) {
  const Vector2 corner = reader.ReadPoint(at, fallback);
  if (reader.lastReadFailed()) return fallback;
  // A box may touch the screen's edges. The default low box ends at 16 + 580 = 596 and 468 + 204 =
  // 672, inside 1280 and 720. As the corner cannot be negative, this also refuses a box larger
  // than the screen, for which boxSize has no rule of its own.
  if (corner.x < 0.0f || corner.y < 0.0f || corner.x + size.x > kScreenWidth ||
      corner.y + size.y > kScreenHeight) {
    reader.Note(at, "puts the text box off the 1280x720 screen");
    return fallback;
  }
  return corner;
}

}  // namespace

Result<TutorialValues> TutorialValues::Read(const std::filesystem::path& contentDir) {
  ContentReader reader = ContentReader::OpenJson(contentDir / "scene" / "tutorial.json");
  TutorialValues values;
  values.textSpeed = reader.ReadFloatIn("/textSpeed", values.textSpeed, 0.0f, 1.0f);
  values.startDelay = reader.ReadFloatIn("/startDelay", values.startDelay, 0.0f, 10.0f);
  values.boxGrowSeconds = reader.ReadFloatIn("/boxGrowSeconds", values.boxGrowSeconds, 0.0f, 5.0f);
  values.boxSize = reader.ReadPoint("/boxSize", values.boxSize);
  if (!reader.lastReadFailed() && (values.boxSize.x < 200.0f || values.boxSize.y < 100.0f)) {
    reader.Note("/boxSize", "must be at least 200 x 100");
  }
  values.lowBox = ReadCorner(reader, "/lowBox", values.boxSize, values.lowBox);
  values.highBox = ReadCorner(reader, "/highBox", values.boxSize, values.highBox);
  const std::size_t high = reader.Count("/highBoxLines");
  values.highBoxLines.clear();
  for (std::size_t i = 0; i < high; ++i) {
    // An empty list is accepted here, unlike the point positions below; no line then uses the high
    // box.
    values.highBoxLines.push_back(
        reader.ReadIntIn(ContentReader::Child("/highBoxLines", i), 0, 0, kLines - 1));
  }
  values.circleSize = reader.ReadFloatIn("/circleSize", values.circleSize, 40.0f, 300.0f);
  values.pulseScale = reader.ReadFloatIn("/pulseScale", values.pulseScale, 1.0f, 2.0f);
  values.pulseSeconds = reader.ReadFloatIn("/pulseSeconds", values.pulseSeconds, 0.05f, 5.0f);
  const std::size_t points = reader.Count("/pointPositions");
  if (!reader.lastReadFailed() && points == 0) {
    reader.Note("/pointPositions", "must name at least the purse's place");
  }
  // The struct starts with one default point. Without clearing, it would stay at index 0 and push
  // each point of the file one place back.
  values.pointPositions.clear();
  for (std::size_t i = 0; i < points; ++i) {
    const std::string at = ContentReader::Child("/pointPositions", i);
    const Vector2 point = reader.ReadPoint(at);
    // Points on the screen's edge are allowed, so 1280 and 720 themselves pass.
    if (point.x < 0.0f || point.y < 0.0f || point.x > kScreenWidth || point.y > kScreenHeight) {
      reader.Note(at, "must lie on the 1280x720 screen");
    }
    values.pointPositions.push_back(point);
  }
  if (!reader.ok()) return Result<TutorialValues>::FromStatus(reader.status());
  return values;
}

}  // namespace anvil
