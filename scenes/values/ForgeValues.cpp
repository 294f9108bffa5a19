/*
 * Loads the settings of the furnace, the anvil, the chopping block and the camera shake from one
 * JSON file. Read starts from the defaults in the struct and replaces them entry by entry, giving
 * each entry its own permitted range. The reader carries the problems along, so the outcome is
 * decided once, after the last entry.
 */
#include "scenes/values/ForgeValues.h"

#include "platform/content/ContentReader.h"

namespace anvil {

namespace {

// Ceiling for the furnace timings, the marker's sweep and the result delay; the blow, the swing
// and the shake have a tighter one of 5.
constexpr float kMaxSeconds = 60.0f;

}  // namespace

Result<ForgeValues> ForgeValues::Read(const std::filesystem::path& contentDir) {
  ContentReader reader = ContentReader::OpenJson(contentDir / "scene" / "forge.json");
  ForgeValues values;

  // A reference, so each assignment below lands in the values that are returned; a copy would lose
  // them. The same holds for the other sections.
  ForgeValues::Furnace& furnace = values.furnace;
  furnace.touchPoint = reader.ReadFloatIn("/furnace/touchPoint", furnace.touchPoint, 0.001f, 1.0f);
  furnace.dropPoint = reader.ReadFloatIn("/furnace/dropPoint", furnace.dropPoint, 0.0f, 1.0f);
  furnace.limitSlideValue =
      reader.ReadFloatIn("/furnace/limitSlideValue", furnace.limitSlideValue, 0.0f, 1.0f);
  // The intervals start at 0.05 and so can't be zero, while the rise and the pour delay may be 0.
  furnace.coolingInterval =
      reader.ReadFloatIn("/furnace/coolingInterval", furnace.coolingInterval, 0.05f, kMaxSeconds);
  furnace.riseDuration =
      reader.ReadFloatIn("/furnace/riseDuration", furnace.riseDuration, 0.0f, kMaxSeconds);
  furnace.pourDelay =
      reader.ReadFloatIn("/furnace/pourDelay", furnace.pourDelay, 0.0f, kMaxSeconds);
  furnace.blinkInterval =
      reader.ReadFloatIn("/furnace/blinkInterval", furnace.blinkInterval, 0.05f, kMaxSeconds);

  ForgeValues::Anvil& anvil = values.anvil;
  anvil.touchPoint = reader.ReadFloatIn("/anvil/touchPoint", anvil.touchPoint, 0.1f, 1000.0f);
  anvil.barMaximum = reader.ReadFloatIn("/anvil/barMaximum", anvil.barMaximum, 1.0f, 10000.0f);
  anvil.hammeringSpeedTime =
      reader.ReadFloatIn("/anvil/hammeringSpeedTime", anvil.hammeringSpeedTime, 0.0f, 5.0f);
  anvil.afterImpact = reader.ReadFloatIn("/anvil/afterImpact", anvil.afterImpact, 0.0f, 5.0f);

  ForgeValues::ChoppingBlock& block = values.choppingBlock;
  block.swingSpeedTime =
      reader.ReadFloatIn("/choppingBlock/swingSpeedTime", block.swingSpeedTime, 0.1f, 5.0f);
  block.sliderMoveTime =
      reader.ReadFloatIn("/choppingBlock/sliderMoveTime", block.sliderMoveTime, 0.2f, kMaxSeconds);
  block.sliderMin = reader.ReadFloatIn("/choppingBlock/sliderMin", block.sliderMin, 0.0f, 100.0f);
  block.sliderMax = reader.ReadFloatIn("/choppingBlock/sliderMax", block.sliderMax, 0.0f, 100.0f);
  // The window needs some width: the defaults 40 and 60 pass, 50 and 50 are noted.
  // lastReadFailed() concerns the latest read, so this check must stay directly behind the one of
  // sliderMax.
  if (block.sliderMin >= block.sliderMax && !reader.lastReadFailed()) {
    reader.Note("/choppingBlock/sliderMax", "must be above sliderMin");
  }
  block.resultDelay =
      reader.ReadFloatIn("/choppingBlock/resultDelay", block.resultDelay, 0.0f, kMaxSeconds);
  block.successColor = reader.ReadColor("/choppingBlock/successColor", block.successColor);
  block.failedColor = reader.ReadColor("/choppingBlock/failedColor", block.failedColor);

  ForgeValues::Shake& shake = values.cameraShake;
  shake.duration = reader.ReadFloatIn("/cameraShake/duration", shake.duration, 0.0f, 5.0f);
  shake.strength = reader.ReadFloatIn("/cameraShake/strength", shake.strength, 0.0f, 100.0f);
  shake.vibrato = reader.ReadIntIn("/cameraShake/vibrato", shake.vibrato, 0, 100);
  shake.randomness = reader.ReadFloatIn("/cameraShake/randomness", shake.randomness, 0.0f, 180.0f);

  values.warningColor = reader.ReadColor("/warningColor", values.warningColor);
  // Asked only here, so that one run reports the problems of all sections; with any problem the
  // values are dropped and the status is returned instead.
  if (!reader.ok()) return Result<ForgeValues>::FromStatus(reader.status());
  return values;
}

}  // namespace anvil
