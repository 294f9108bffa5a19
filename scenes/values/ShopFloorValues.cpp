/*
 * Reads the shop floor's timings, stations and button places with one reader and decides the
 * outcome once at the end, so that a bad timing does not hide a bad station.
 */
#include "scenes/values/ShopFloorValues.h"

#include "platform/content/ContentReader.h"

namespace anvil {

Result<ShopFloorValues> ShopFloorValues::Read(const std::filesystem::path& contentDir) {
  ContentReader reader = ContentReader::OpenJson(contentDir / "scene" / "shop.json");
  ShopFloorValues values;
  values.cameraMovingTime = reader.ReadFloatIn("/gameManager/cameraMovingTime",
                                               values.cameraMovingTime, 0.0f, kMaxSeconds);
  // Unlike the camera's time, which may be 0, this interval is at least one second.
  values.birdSoundInterval = reader.ReadFloatIn("/gameManager/birdSoundInterval",
                                                values.birdSoundInterval, 1.0f, kMaxSeconds);
  values.adsInterval =
      reader.ReadIntIn("/gameManager/adsInterval", values.adsInterval, 1, kMaxAdsInterval);
  const std::size_t stations = reader.Count("/stations");
  if (stations == 0 && !reader.lastReadFailed()) {
    reader.Note("/stations", "must list at least one station");
  }
  for (std::size_t i = 0; i < stations; ++i) {
    const std::string at = ContentReader::Child("/stations", i);
    // The braces fill Station by position, so their order must match the struct's: name, art,
    // winter. They are evaluated left to right, so the reads run in that order too.
    values.stations.push_back({reader.ReadText(ContentReader::Child(at, "name")),
                               reader.ReadText(ContentReader::Child(at, "art")),
                               reader.ReadText(ContentReader::Child(at, "winter"), {},
                                               ContentReader::Presence::kOptional)});
  }
  values.leftCustomerButton = reader.ReadPoint("/counters/leftCustomerButton");
  values.rightCustomerButton = reader.ReadPoint("/counters/rightCustomerButton");
  if (!reader.ok()) return Result<ShopFloorValues>::FromStatus(reader.status());
  return values;
}

}  // namespace anvil
