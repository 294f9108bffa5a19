/*
 * Turns scene/street.json into checked street values. Read works through the file with one
 * ContentReader, passing the struct's defaults as fallbacks, while the helpers before it add the
 * rules for positions, sizes, areas and walker pools. A broken rule is noted in the reader and
 * reading goes on, so one run gathers problems from the whole file. Rules that tie entries
 * together run after the entries they compare, and values are returned only if the reader is still
 * ok at the end.
 */
#include "scenes/values/StreetValues.h"

#include <algorithm>
#include <cmath>
#include <system_error>

#include "platform/content/ContentReader.h"

namespace anvil {

namespace {

constexpr float kMaxSeconds = 3600.0f;
constexpr float kFar = 5000.0f;  // no position of the street lies farther out

using Presence = ContentReader::Presence;

// Both coordinates must be finite and at most kFar from zero in either direction, the limit itself
// included: 5000 passes, 5000.5 does not.
bool Within(Vector2 point) {
  return std::isfinite(point.x) && std::isfinite(point.y) && std::abs(point.x) <= kFar &&
         std::abs(point.y) <= kFar;
}

Vector2 ReadPosition(ContentReader& reader, const std::string& pointer, Vector2 fallback) {
  const Vector2 point = reader.ReadPoint(pointer, fallback);
  // A failed read leaves no point worth checking, so the range rule is skipped and adds no second
  // note for the same entry.
  if (reader.lastReadFailed()) return fallback;
  if (!Within(point)) {
    reader.Note(pointer, "must lie within 5000 pixels of the station");
    return fallback;
  }
  return point;
}

Vector2 ReadSize(ContentReader& reader, const std::string& pointer, Vector2 fallback) {
  const Vector2 size = reader.ReadPoint(pointer, fallback);
  if (reader.lastReadFailed()) return fallback;
  // Within also accepts zero and negative numbers, which a position may have but a size may not,
  // so the lower bound is tested here.
  if (!Within(size) || size.x <= 0.0f || size.y <= 0.0f) {
    reader.Note(pointer, "must be a width and a height above 0 and at most 5000");
    return fallback;
  }
  return size;
}

StreetValues::Area ReadArea(ContentReader& reader, const std::string& pointer) {
  // Each half falls back on its own. The 1 x 1 fallback obeys the size rule, so the area handed
  // back after a failed read still has an extent for the later exit check.
  return {ReadPosition(reader, ContentReader::Child(pointer, "centre"), {}),
          ReadSize(reader, ContentReader::Child(pointer, "size"), {1.0f, 1.0f})};
}

bool PlainName(const std::string& name) {
  // The name becomes a folder and a file name, so dots, slashes, spaces and capitals are refused:
  // "old_man2" passes, "Old man" does not.
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
  });
}

std::vector<StreetValues::Walker> ReadWalkers(ContentReader& reader, const std::string& pointer,
                                              const std::filesystem::path& contentDir) {
  std::vector<StreetValues::Walker> walkers;
  const std::size_t count = reader.Count(pointer);
  // Count also leads here after a failed read, and lastReadFailed tells that case from a list that
  // is really there but empty.
  if (count == 0 && !reader.lastReadFailed()) reader.Note(pointer, "must list at least one walker");
  for (std::size_t i = 0; i < count; ++i) {
    const std::string at = ContentReader::Child(pointer, i);
    StreetValues::Walker walker;
    walker.character = reader.ReadNonEmptyText(ContentReader::Child(at, "character"));
    // 0 is allowed: the character then belongs to the pool although none of it is made at start.
    walker.count =
        reader.ReadIntIn(ContentReader::Child(at, "count"), 0, 0, StreetValues::kMaxPrewarm);
    if (!walker.character.empty()) {
      // With an error code, is_regular_file returns false on a file system error instead of
      // throwing, so an unreadable path ends up as a noted problem.
      std::error_code error;
      const std::filesystem::path frames =
          contentDir / "art" / "characters" / walker.character / (walker.character + "_walk_1.svg");
      // The name's form is tested before the disk is asked, so only plain names are looked up. For
      // "smith" the file is art/characters/smith/smith_walk_1.svg; just this first frame is
      // checked.
      if (!PlainName(walker.character)) {
        reader.Note(ContentReader::Child(at, "character"),
                    "must be a character's folder name (a to z, 0 to 9 and _)");
      } else if (!std::filesystem::is_regular_file(frames, error)) {
        reader.Note(ContentReader::Child(at, "character"),
                    "names a character without walking frames (" + frames.string() + ")");
      }
    }
    // An entry with a problem is kept too; that does no harm, as Read drops the whole result once
    // a problem is noted.
    walkers.push_back(std::move(walker));
  }
  return walkers;
}

// Whether a walker's box standing at `point` would already meet the area.
bool Meets(const StreetValues::Area& area, Vector2 point, Vector2 box) {
  // The point is the middle of the box's lower edge, hence the shift up by half its height. Two
  // boxes overlap when their centres are closer than half the sum of their sizes: an area 60 wide
  // and a box 40 wide meet below a distance of 50. Edges that only touch do not count.
  return std::abs(point.x - area.centre.x) < (area.size.x + box.x) * 0.5f &&
         std::abs(point.y - box.y * 0.5f - area.centre.y) < (area.size.y + box.y) * 0.5f;
}

}  // namespace

Result<StreetValues> StreetValues::Read(const std::filesystem::path& contentDir) {
  ContentReader reader = ContentReader::OpenJson(contentDir / "scene" / "street.json");
  StreetValues values;
  values.spawnLeft = ReadPosition(reader, "/spawn/left", values.spawnLeft);
  values.spawnRight = ReadPosition(reader, "/spawn/right", values.spawnRight);
  values.spawnIntervalMin =
      reader.ReadFloatIn("/passersBy/minInterval", values.spawnIntervalMin, 0.5f, kMaxSeconds);
  values.spawnIntervalMax =
      reader.ReadFloatIn("/passersBy/maxInterval", values.spawnIntervalMax, 0.5f, kMaxSeconds);
  // Equal values pass and give a fixed interval; 6 and 14 pass, 14 and 6 do not.
  if (values.spawnIntervalMax < values.spawnIntervalMin) {
    reader.Note("/passersBy/maxInterval", "must not be below minInterval");
  }
  values.royalSpawnLevel = reader.ReadIntIn("/royal/level", values.royalSpawnLevel, 1, 1000);
  values.royalSpawnReputation =
      reader.ReadIntIn("/royal/reputation", values.royalSpawnReputation, 0, 1000000);
  values.royalSpawnChance =
      reader.ReadFloatIn("/royal/chance", values.royalSpawnChance, 0.0f, 1.0f);
  values.walkerSize = ReadSize(reader, "/walker/size", values.walkerSize);
  values.walkerFeet = ReadPosition(reader, "/walker/feet", values.walkerFeet);
  values.walkerSpeed = reader.ReadFloatIn("/walker/speed", values.walkerSpeed, 10.0f, 1000.0f);
  // The exit check at the end needs this box as well as both spawn points and both exits, so it
  // has to stay after all of them.
  values.walkerBox = ReadSize(reader, "/walker/box", values.walkerBox);
  values.counterLeft = reader.ReadFloatIn("/counters/left", values.counterLeft, -kFar, kFar);
  values.counterRight = reader.ReadFloatIn("/counters/right", values.counterRight, -kFar, kFar);
  values.counterStep = reader.ReadFloatIn("/counters/step", values.counterStep, 0.0f, 500.0f);
  values.streetLeft = reader.ReadFloatIn("/street/left", values.streetLeft, -kFar, kFar);
  values.streetRight = reader.ReadFloatIn("/street/right", values.streetRight, -kFar, kFar);
  // Equal ends are refused too, so the street has a width above 0.
  if (values.streetRight <= values.streetLeft) {
    reader.Note("/street/right", "must lie right of the street's left end");
  }
  values.buyerArea = ReadArea(reader, "/buyerArea");
  values.greetingArea = ReadArea(reader, "/greetingArea");
  values.exitLeft = ReadArea(reader, "/exitLeft");
  values.exitRight = ReadArea(reader, "/exitRight");
  values.parking = ReadPosition(reader, "/parking", values.parking);
  values.villagers = ReadWalkers(reader, "/villagers", contentDir);
  values.royals = ReadWalkers(reader, "/royals", contentDir);
  // A walker that met an exit where it starts would be taken back before it took a step.
  for (const auto& [exit, name] :
       {std::pair{&values.exitLeft, "/exitLeft"}, std::pair{&values.exitRight, "/exitRight"}}) {
    // Each exit is tested against both spawn points, not just the one on its own side, and gets
    // one note even if it covers both.
    if (Meets(*exit, values.spawnLeft, values.walkerBox) ||
        Meets(*exit, values.spawnRight, values.walkerBox)) {
      reader.Note(name, "must lie beyond the spawn points, where no walker starts inside it");
    }
  }
  if (!reader.ok()) return Result<StreetValues>::FromStatus(reader.status());
  return values;
}

}  // namespace anvil
