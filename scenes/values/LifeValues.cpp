/*
 * Builds the list of moving pictures piece by piece, in the file's order. Read walks /pieces with
 * one ContentReader and lends it to ReadSeason and ReadKind, which turn words into enum values. A
 * bad entry is noted and the walk goes on, so later pieces are checked too; ok() at the end then
 * holds the whole list back.
 */
#include "scenes/values/LifeValues.h"

#include <array>
#include <string_view>
#include <utility>

#include "platform/content/ContentReader.h"

namespace anvil {

namespace {

// Words are matched exactly, in lower case. ReadKind's message spells out the same six, so a new
// kind must be added in both places and the array's size raised.
constexpr std::array<std::pair<std::string_view, IdleMotion::Kind>, 6> kKinds = {{
    {"flicker", IdleMotion::Kind::Flicker},
    {"sway", IdleMotion::Kind::Sway},
    {"bob", IdleMotion::Kind::Bob},
    {"drift", IdleMotion::Kind::Drift},
    {"fly", IdleMotion::Kind::Fly},
    {"fall", IdleMotion::Kind::Fall},
}};

// A piece without the entry shows all year; an entry that is there must be spring or winter, as
// kAlways has no word of its own. After a bad word kAlways is a mere filler, since the noted
// problem makes Read fail.
LifeValues::Season ReadSeason(ContentReader& reader, const std::string& at) {
  if (!reader.Has(at)) return LifeValues::Season::kAlways;
  const std::string season = reader.ReadNonEmptyText(at);
  if (season == "spring") return LifeValues::Season::kSpring;
  if (season == "winter") return LifeValues::Season::kWinter;
  if (!reader.lastReadFailed()) reader.Note(at, "must be spring or winter");
  return LifeValues::Season::kAlways;
}

// Searches kKinds from front to back for the word. The Flicker at the end only completes the
// return after a problem.
IdleMotion::Kind ReadKind(ContentReader& reader, const std::string& at) {
  const std::string kind = reader.ReadNonEmptyText(at);
  for (const auto& [name, value] : kKinds) {
    if (kind == name) return value;
  }
  if (!reader.lastReadFailed()) reader.Note(at, "must be flicker, sway, bob, drift, fly or fall");
  return IdleMotion::Kind::Flicker;
}

}  // namespace

Result<LifeValues> LifeValues::Read(const std::filesystem::path& contentDir) {
  ContentReader reader = ContentReader::OpenJson(contentDir / "scene" / "life.json");
  LifeValues values;
  values.stepsPerSecond = reader.ReadIntIn("/stepsPerSecond", 10, 1, 60);
  const std::size_t count = reader.Count("/pieces");
  for (std::size_t i = 0; i < count; ++i) {
    const std::string at = ContentReader::Child("/pieces", i);
    // A field read below must also stand in this list, or files that use it are refused. A
    // misspelt optional field is caught here instead of silently staying at its fallback.
    reader.ForbidUnknownFields(
        at, {"name", "station", "sprite", "position", "size", "kind", "amount", "period", "phase",
             "alpha", "frames", "stepsPerSecond", "sortingOrder", "season", "rise"});
    Piece piece;
    piece.name = reader.ReadNonEmptyText(ContentReader::Child(at, "name"));
    piece.station = reader.ReadIntIn(ContentReader::Child(at, "station"), 0, 0, 63);
    piece.sprite = reader.ReadNonEmptyText(ContentReader::Child(at, "sprite"));
    piece.position = reader.ReadPoint(ContentReader::Child(at, "position"));
    piece.size = reader.ReadPoint(ContentReader::Child(at, "size"));
    // Must follow the size read directly, because lastReadFailed speaks of the latest read. A size
    // of 0 by 40 is refused: both sides must be above 0.
    if (!reader.lastReadFailed() && (piece.size.x <= 0.0f || piece.size.y <= 0.0f)) {
      reader.Note(ContentReader::Child(at, "size"), "must be wider and taller than nothing");
    }
    piece.kind = ReadKind(reader, ContentReader::Child(at, "kind"));
    // A flight may run far past the street's ends, so that the bird shows only now and then.
    piece.amount = reader.ReadFloatIn(ContentReader::Child(at, "amount"), 0.1f, 0.0f, 8000.0f);
    piece.period = reader.ReadFloatIn(ContentReader::Child(at, "period"), 1.0f, 0.05f, 600.0f);
    piece.phase = reader.ReadFloatIn(ContentReader::Child(at, "phase"), 0.0f, 0.0f, 1.0f,
                                     ContentReader::Presence::kOptional);
    piece.alpha = reader.ReadFloatIn(ContentReader::Child(at, "alpha"), 1.0f, 0.0f, 1.0f,
                                     ContentReader::Presence::kOptional);
    const std::string frames = ContentReader::Child(at, "frames");
    const std::size_t frameCount = reader.Count(frames, ContentReader::Presence::kOptional);
    for (std::size_t f = 0; f < frameCount; ++f) {
      piece.frames.push_back(reader.ReadNonEmptyText(ContentReader::Child(frames, f)));
    }
    // The fallback 0 lies outside the accepted 1 to 60, so a file cannot write it; it marks a
    // piece that leaves the field out and steps at the values' own rate.
    piece.stepsPerSecond = reader.ReadIntIn(ContentReader::Child(at, "stepsPerSecond"), 0, 1, 60,
                                            ContentReader::Presence::kOptional);
    piece.rise = reader.ReadFloatIn(ContentReader::Child(at, "rise"), 0.0f, 0.0f, 4000.0f,
                                    ContentReader::Presence::kOptional);
    piece.sortingOrder = reader.ReadIntIn(ContentReader::Child(at, "sortingOrder"), 2, 2, 3,
                                          ContentReader::Presence::kOptional);
    piece.season = ReadSeason(reader, ContentReader::Child(at, "season"));
    values.pieces.push_back(std::move(piece));
  }
  if (!reader.ok()) return Result<LifeValues>::FromStatus(reader.status());
  return values;
}

}  // namespace anvil
