/*
 * Joins two files into one set of values: the game's settings from roulette.json and the painted
 * chest zones from art.json. Each file has its own ContentReader, so a problem is noted with the
 * file it belongs to. The face radius is compared with the zones once both are read. Read returns
 * the values only when both readers are free of problems, and otherwise one error with the
 * messages of both.
 */
#include "scenes/values/RouletteValues.h"

#include "platform/content/ContentReader.h"

namespace anvil {

namespace {

constexpr int kChests = 4;

// The shield's chest zones from the art's manifest: four, named Chest_1 ... Chest_4, each of
// the grade its name says, with angles and radii that make a ring's sector.
void ReadZones(ContentReader& art, ShieldZones& zones) {
  const std::size_t count = art.Count("/shield_zones");
  if (!art.lastReadFailed() && count != kChests) {
    art.Note("/shield_zones", "the shield needs exactly " + std::to_string(kChests) + " zones");
  }
  // Reads as many zones as the file lists, so a fifth one is checked as well, though the wrong
  // count already makes Read fail.
  for (std::size_t i = 0; i < count; ++i) {
    const std::string entry = ContentReader::Child("/shield_zones", i);
    ShieldZones::Zone zone;
    zone.name = art.ReadNonEmptyText(ContentReader::Child(entry, "name"));
    zone.fromDegrees =
        art.ReadFloatIn(ContentReader::Child(entry, "from_deg"), 0.0f, -360.0f, 360.0f);
    // The end may go up to 720 so that a sector can run across the zero mark: 315 to 405 is a
    // sector of 90 degrees.
    zone.toDegrees = art.ReadFloatIn(ContentReader::Child(entry, "to_deg"), 0.0f, -360.0f, 720.0f);
    zone.innerRadius =
        art.ReadFloatIn(ContentReader::Child(entry, "inner_radius"), 0.0f, 0.0f, 1000.0f);
    zone.outerRadius =
        art.ReadFloatIn(ContentReader::Child(entry, "outer_radius"), 0.0f, 0.0f, 1000.0f);
    zone.grade = art.ReadIntIn(ContentReader::Child(entry, "grade"), 0, 0, kChests - 1);
    // 350 to 10 is refused; the same sector is written 350 to 370, 20 degrees wide. A full ring of
    // 360 is still allowed.
    if (zone.toDegrees <= zone.fromDegrees || zone.toDegrees - zone.fromDegrees > 360.0f) {
      art.Note(entry, "to_deg must lie above from_deg, by at most a whole turn");
    }
    if (zone.outerRadius <= zone.innerRadius) {
      art.Note(entry, "outer_radius must lie above inner_radius");
    }
    // Grades count from 0 and names from 1, so grade 2 needs the name Chest_3.
    if (zone.name != "Chest_" + std::to_string(zone.grade + 1)) {
      art.Note(entry, "zone \"" + zone.name + "\" of grade " + std::to_string(zone.grade) +
                          " must be named Chest_" + std::to_string(zone.grade + 1));
    }
    zones.zones.push_back(std::move(zone));
  }
}

}  // namespace

Result<RouletteValues> RouletteValues::Read(const std::filesystem::path& contentDir) {
  ContentReader reader = ContentReader::OpenJson(contentDir / "scene" / "roulette.json");
  RouletteValues v;
  v.station = reader.ReadNonEmptyText("/station", v.station);
  v.moneyPrice = reader.ReadIntIn("/moneyPrice", v.moneyPrice, 1, 100000000);
  v.runePrice = reader.ReadIntIn("/runePrice", v.runePrice, 1, 1000);
  v.spinStepSeconds = reader.ReadFloatIn("/shield/spinStepSeconds", v.spinStepSeconds, 0.1f, 60.0f);
  v.spinStepDegrees =
      reader.ReadFloatIn("/shield/spinStepDegrees", v.spinStepDegrees, 1.0f, 3600.0f);
  v.shieldFaceRadius = reader.ReadFloatIn("/shield/faceRadius", v.shieldFaceRadius, 10.0f, 1000.0f);
  v.shieldLeanDegrees = reader.ReadFloatIn("/shield/leanDegrees", v.shieldLeanDegrees, 0.0f, 45.0f);
  v.resetSeconds = reader.ReadFloatIn("/shield/resetSeconds", v.resetSeconds, 0.0f, 10.0f);
  // A share from 0 to 1 despite the name: 0.1 is one in ten.
  v.rareItemPercent = reader.ReadFloatIn("/rareItemPercent", v.rareItemPercent, 0.0f, 1.0f);
  v.coinTurnDegrees =
      reader.ReadFloatIn("/startCoin/turnDegrees", v.coinTurnDegrees, 0.0f, 36000.0f);
  v.coinTurnSeconds = reader.ReadFloatIn("/startCoin/turnSeconds", v.coinTurnSeconds, 0.01f, 10.0f);
  v.coinTurns = reader.ReadIntIn("/startCoin/turns", v.coinTurns, 1, 100);
  v.coinRise = reader.ReadFloatIn("/startCoin/rise", v.coinRise, 0.0f, 200.0f);
  v.coinRiseSeconds = reader.ReadFloatIn("/startCoin/riseSeconds", v.coinRiseSeconds, 0.01f, 10.0f);
  v.readyDelay = reader.ReadFloatIn("/startCoin/readyDelay", v.readyDelay, 0.0f, 10.0f);
  v.daggerRestDegrees =
      reader.ReadFloatIn("/dagger/restDegrees", v.daggerRestDegrees, -360.0f, 360.0f);
  v.daggerTurnSeconds =
      reader.ReadFloatIn("/dagger/turnSeconds", v.daggerTurnSeconds, 0.01f, 10.0f);
  v.daggerFlightDelay = reader.ReadFloatIn("/dagger/flightDelay", v.daggerFlightDelay, 0.0f, 10.0f);
  v.daggerFlightSeconds =
      reader.ReadFloatIn("/dagger/flightSeconds", v.daggerFlightSeconds, 0.01f, 10.0f);
  v.daggerPointLength =
      reader.ReadFloatIn("/dagger/pointLength", v.daggerPointLength, 0.0f, 1000.0f);

  ContentReader art = ContentReader::OpenJson(contentDir / "art" / "art.json");
  ReadZones(art, v.zones);
  // Noted on the settings' reader, as the radius is that file's entry, and before ok() is asked,
  // or the problem would be lost. With a radius of 186, a zone reaching to 190 is refused and one
  // reaching to 186 passes.
  for (const ShieldZones::Zone& zone : v.zones.zones) {
    if (zone.outerRadius > v.shieldFaceRadius) {
      reader.Note("/shield/faceRadius", "the face must reach over zone " + zone.name + " (" +
                                            std::to_string(zone.outerRadius) + " pixels)");
    }
  }
  if (!reader.ok() || !art.ok()) {
    // Two readers hold two statuses, so their messages are put together here, the settings' first,
    // with a line break only between them.
    std::string problems;
    for (const ContentReader* each : {&reader, &art}) {
      if (each->ok()) continue;
      if (!problems.empty()) problems += '\n';
      problems += each->status().message();
    }
    return Result<RouletteValues>::Error(problems);
  }
  return v;
}

}  // namespace anvil
