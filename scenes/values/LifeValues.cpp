#include "scenes/values/LifeValues.h"

#include <array>
#include <string_view>
#include <utility>

#include "platform/content/ContentReader.h"

namespace anvil {

namespace {

constexpr std::array<std::pair<std::string_view, IdleMotion::Kind>, 4> kKinds = {{
    {"flicker", IdleMotion::Kind::Flicker},
    {"sway", IdleMotion::Kind::Sway},
    {"bob", IdleMotion::Kind::Bob},
    {"drift", IdleMotion::Kind::Drift},
}};

IdleMotion::Kind ReadKind(ContentReader& reader, const std::string& at) {
  const std::string kind = reader.ReadNonEmptyText(at);
  for (const auto& [name, value] : kKinds) {
    if (kind == name) return value;
  }
  if (!reader.lastReadFailed()) reader.Note(at, "must be flicker, sway, bob or drift");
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
    reader.ForbidUnknownFields(at, {"name", "station", "sprite", "position", "size", "kind",
                                    "amount", "period", "phase", "alpha"});
    Piece piece;
    piece.name = reader.ReadNonEmptyText(ContentReader::Child(at, "name"));
    piece.station = reader.ReadIntIn(ContentReader::Child(at, "station"), 0, 0, 63);
    piece.sprite = reader.ReadNonEmptyText(ContentReader::Child(at, "sprite"));
    piece.position = reader.ReadPoint(ContentReader::Child(at, "position"));
    piece.size = reader.ReadPoint(ContentReader::Child(at, "size"));
    if (!reader.lastReadFailed() && (piece.size.x <= 0.0f || piece.size.y <= 0.0f)) {
      reader.Note(ContentReader::Child(at, "size"), "must be wider and taller than nothing");
    }
    piece.kind = ReadKind(reader, ContentReader::Child(at, "kind"));
    piece.amount = reader.ReadFloatIn(ContentReader::Child(at, "amount"), 0.1f, 0.0f, 720.0f);
    piece.period = reader.ReadFloatIn(ContentReader::Child(at, "period"), 1.0f, 0.05f, 600.0f);
    piece.phase = reader.ReadFloatIn(ContentReader::Child(at, "phase"), 0.0f, 0.0f, 1.0f,
                                     ContentReader::Presence::kOptional);
    piece.alpha = reader.ReadFloatIn(ContentReader::Child(at, "alpha"), 1.0f, 0.0f, 1.0f,
                                     ContentReader::Presence::kOptional);
    values.pieces.push_back(std::move(piece));
  }
  if (!reader.ok()) return Result<LifeValues>::FromStatus(reader.status());
  return values;
}

}  // namespace anvil
