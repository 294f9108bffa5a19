/*
 * Plays a spin of the grinding wheel from start to stop, over many turns. Work starts the wheel,
 * hands each turn to Stroke while hit points remain, then stops it and notes the time, from which
 * HasWork reckons the next spin. The timing error is drawn before each stroke and kept in error_
 * until that stroke is struck.
 */
#include "tools/sim/GrindingStrategy.h"

#include "crafting/Grinding.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Slider.h"
#include "scenes/replay/PlayerInput.h"
#include "scenes/stations/GrindingWheelBuilder.h"
#include "tools/sim/BotView.h"
#include "tools/sim/HandTiming.h"

namespace anvil {
namespace {

using Wheel = GrindingWheelBuilder;

const Grinding* WheelOf(const BotView& view) { return view.Station<Grinding>(); }

}  // namespace

GrindingStrategy::GrindingStrategy(MaterialNeeds& needs, HandTiming& hand)
    : StationStrategy(Wheel::kStation, needs, hand) {}

bool GrindingStrategy::Busy(const BotView& view) const {
  const Grinding* wheel = WheelOf(view);
  return wheel && wheel->isSpinning;
}

bool GrindingStrategy::HasWork(const BotView& view) const {
  // The interval runs from the stop of the last spin: with the default values, a spin stopped at
  // 1900 s makes the next one due at 5500 s.
  return view.now() >= (spun_ ? lastSpin_ + spinEvery : firstSpin) && WheelOf(view);
}

void GrindingStrategy::Work(const BotView& view, PlayerInput& input) {
  const Grinding* wheel = WheelOf(view);
  if (!wheel) return;
  if (StepToStation(view, input)) return;
  if (!wheel->isSpinning) {
    // The wheel's controls come once the camera has arrived.
    if (!view.Shown(Wheel::kStartButton)) return;
    input.Click(Wheel::kStartButton);
    // The watch is cleared at the start and after every stroke, so marker readings from an earlier
    // stroke do not feed the next one.
    watch_.Reset();
    error_ = hand_.NextError();
    return;
  }
  if (wheel->hitPoint_Num > 0) {
    Stroke(view, input);
    return;
  }
  input.Click(Wheel::kStopButton);
  spun_ = true;
  lastSpin_ = view.now();
}

void GrindingStrategy::Stroke(const BotView& view, PlayerInput& input) {
  Watch(true);
  const Grinding& wheel = *WheelOf(view);
  if (!wheel.sharpSlider) return;
  const float marker = wheel.sharpSlider->value();
  const Grinding::HitPoint& windows = wheel.hitPoint;
  const float centre = (windows.excellentPoint_min + windows.excellentPoint_max) * 0.5f;
  if (!watch_.StrikeNow(view.now(), marker, centre, error_)) return;
  input.Click(Wheel::kGrindButton);
  ++tally_.strikes;
  // Rated with the marker value read before the click, because the click may move the game on to
  // another stroke.
  if (Grinding::Rate(marker, windows) == Grinding::Rating::Excellent) ++tally_.successes;
  watch_.Reset();
  error_ = hand_.NextError();
}

}  // namespace anvil
