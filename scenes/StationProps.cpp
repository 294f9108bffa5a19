/*
 * Loads each station's placed props and painted furniture from the art JSON, joining a prop by its
 * name with its picture's file, size and pivot. Load walks the stations and hands the path of each
 * entry to ReadProp or ReadPiece, and a single ContentReader goes through them, gathering problems
 * on the way. Reading carries on past a bad entry, so the reader's verdict is asked for once, at
 * the end.
 */
#include "scenes/StationProps.h"

#include "platform/content/ContentReader.h"

namespace anvil {

namespace {

std::string WithoutExtension(const std::string& file) {
  // Cuts from the last dot on: "art/fire.png" gives "art/fire". A name without a dot comes back
  // unchanged.
  const auto dot = file.rfind('.');
  return dot == std::string::npos ? file : file.substr(0, dot);
}

// One placed prop of a station, at `at` ("/stations/1/props/0"), with its picture from the
// manifest's "props".
StationProps::Prop ReadProp(ContentReader& reader, const std::string& at) {
  StationProps::Prop prop;
  const std::string name = ContentReader::Child(at, "prop");
  prop.name = reader.ReadText(name);
  // Asked straight after the name is read, because it speaks of the latest read and more reads
  // follow.
  const bool named = !reader.lastReadFailed();
  prop.position = {reader.ReadFloat(ContentReader::Child(at, "x"), 0.0f),
                   reader.ReadFloat(ContentReader::Child(at, "y"), 0.0f)};
  // The fallback is the struct's own default, so an entry without a rotation stays at 0 and one
  // without "visible" is shown.
  prop.rotation = reader.ReadFloat(ContentReader::Child(at, "rotation"), prop.rotation,
                                   ContentReader::Presence::kOptional);
  prop.visible = reader.ReadBool(ContentReader::Child(at, "visible"), prop.visible,
                                 ContentReader::Presence::kOptional);
  // Without a name there is no picture to look up, and trying would note a second problem for the
  // same mistake.
  if (!named) return prop;
  const std::string picture = ContentReader::Child("/props", prop.name);
  if (!reader.IsObject(picture)) {
    reader.Note(name, "names the prop \"" + prop.name + "\", which has no picture in /props");
    return prop;
  }
  prop.sprite = WithoutExtension(reader.ReadText(ContentReader::Child(picture, "file")));
  prop.size = reader.ReadPoint(ContentReader::Child(picture, "size"));
  prop.pivot = reader.ReadPoint(ContentReader::Child(picture, "pivot"));
  return prop;
}

// One painted piece of a station, at `at` ("/stations/3/pieces/0"): its box lies in the view.
StationProps::Piece ReadPiece(ContentReader& reader, const std::string& at) {
  constexpr float kWidth = 1280.0f;
  constexpr float kHeight = 720.0f;
  StationProps::Piece piece;
  piece.name = reader.ReadText(ContentReader::Child(at, "name"));
  piece.box.x = reader.ReadFloatIn(ContentReader::Child(at, "x"), 0.0f, 0.0f, kWidth);
  piece.box.y = reader.ReadFloatIn(ContentReader::Child(at, "y"), 0.0f, 0.0f, kHeight);
  piece.box.width = reader.ReadFloatIn(ContentReader::Child(at, "width"), 1.0f, 1.0f, kWidth);
  piece.box.height = reader.ReadFloatIn(ContentReader::Child(at, "height"), 1.0f, 1.0f, kHeight);
  return piece;
}

}  // namespace

Result<StationProps> StationProps::Load(const std::filesystem::path& contentDir) {
  ContentReader reader = ContentReader::OpenJson(contentDir / "art" / "art.json");
  reader.Members("/props");  // the pictures the placed props look up, noted when absent
  StationProps props;
  const std::size_t stations = reader.Count("/stations");
  for (std::size_t s = 0; s < stations; ++s) {
    const std::string placed = ContentReader::Child(ContentReader::Child("/stations", s), "props");
    std::vector<Prop> station;
    const std::size_t count = reader.Count(placed);
    for (std::size_t p = 0; p < count; ++p) {
      station.push_back(ReadProp(reader, ContentReader::Child(placed, p)));
    }
    // Each station adds one list to both vectors, even an empty one, so an index means the same
    // station in byStation and piecesByStation.
    props.byStation.push_back(std::move(station));
    const std::string painted =
        ContentReader::Child(ContentReader::Child("/stations", s), "pieces");
    std::vector<Piece> pieces;
    // Unlike the props, the pieces may be left out of a station.
    const std::size_t pieceCount = reader.Count(painted, ContentReader::Presence::kOptional);
    for (std::size_t p = 0; p < pieceCount; ++p) {
      pieces.push_back(ReadPiece(reader, ContentReader::Child(painted, p)));
    }
    props.piecesByStation.push_back(std::move(pieces));
  }
  if (!reader.ok()) return Result<StationProps>::FromStatus(reader.status());
  return props;
}

}  // namespace anvil
