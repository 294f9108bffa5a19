/*
 * Plays the anvil with at most one step per call, reading the game afresh each time instead of
 * keeping a step counter. With nothing on the anvil, LayIngot brings over a held ingot for the
 * part NextPart picks. Otherwise Work takes a finished part, strikes at a chosen shape or chooses
 * one, tested in that order. The shape choice and Strike share readyAt_ and nextBlow_, which carry
 * the hand's rhythm between calls.
 */
#include "tools/sim/AnvilStrategy.h"

#include <algorithm>

#include "crafting/Hammer.h"
#include "crafting/ShapeTable.h"
#include "items/catalogue/MA_Item.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Slider.h"
#include "scenes/replay/PlayerInput.h"
#include "scenes/stations/AnvilBuilder.h"
#include "scenes/windows/MaterialPanelBuilder.h"
#include "tools/sim/BotView.h"
#include "tools/sim/HandTiming.h"
#include "tools/sim/MaterialDrop.h"
#include "tools/sim/MaterialNeeds.h"

namespace anvil {
namespace {

using Anvil = AnvilBuilder;

const Hammer* HammerOf(const BotView& view) { return view.Station<Hammer>(); }

bool PartWaits(const Hammer& hammer) { return hammer.getButton && hammer.getButton->activeSelf(); }

}  // namespace

AnvilStrategy::AnvilStrategy(MaterialNeeds& needs, HandTiming& hand)
    : StationStrategy(Anvil::kStation, needs, hand) {}

// Searches the shape table in reverse, from part to ingot and shape, and takes the first match. A
// part the table lacks comes back with ingot 0, which NextPart passes over.
AnvilStrategy::Shape AnvilStrategy::ShapeOf(int part) {
  for (int ingot = ShapeTable::kFirstIngot; ingot <= ShapeTable::kLastIngot; ++ingot) {
    for (int shape = 0; shape < ShapeTable::kShapes; ++shape) {
      if (ShapeTable::PartOf(ingot, shape) == part) return {ingot, shape};
    }
  }
  return {};
}

int AnvilStrategy::NextPart(const BotView& view) const {
  for (const auto& [part, wanted] : needs_.all()) {
    const Shape shape = ShapeOf(part);
    // The first part that passes wins, so the order of all() decides. A wanted part whose ingot is
    // not held is skipped and does not hold up the ones after it.
    if (wanted > 0 && shape.ingot != 0 && Have(view, shape.ingot) > 0) return part;
  }
  return 0;
}

bool AnvilStrategy::Busy(const BotView& view) const {
  const Hammer* hammer = HammerOf(view);
  return hammer && (hammer->isReady || PartWaits(*hammer));
}

bool AnvilStrategy::HasWork(const BotView& view) const { return NextPart(view) != 0; }

void AnvilStrategy::Work(const BotView& view, PlayerInput& input) {
  const Hammer* hammer = HammerOf(view);
  if (!hammer) return;
  if (!Busy(view)) {
    LayIngot(view, input);
    return;
  }
  if (StepToStation(view, input)) return;
  if (PartWaits(*hammer)) {
    // Worked out before the click, because taking the part can clear materialItem. If materialItem
    // is still set afterwards, nothing is counted as made.
    const int part =
        ShapeTable::PartOf(hammer->materialItem ? hammer->materialItem->ID : 0, hammer->selectNum);
    input.Click(Anvil::kGetButton);
    if (!hammer->materialItem) Made(part, 1);
    return;
  }
  if (hammer->isSelected) {
    Strike(view, input);
    return;
  }
  // An ingot lies on the anvil with no shape chosen: the shape of a part wanted, or Cancel.
  const int ingot = hammer->materialItem ? hammer->materialItem->ID : 0;
  for (int shape = 0; shape < ShapeTable::kShapes; ++shape) {
    const int part = ShapeTable::PartOf(ingot, shape);
    if (part != 0 && needs_.Wanted(part) > 0) {
      input.Click(Anvil::ShapeButton(shape));
      readyAt_ = view.now();
      nextBlow_ = view.now();
      return;
    }
  }
  input.Click(Anvil::kCancelButton);
}

void AnvilStrategy::LayIngot(const BotView& view, PlayerInput& input) {
  const int part = NextPart(view);
  if (part == 0) return;
  const int ingot = ShapeOf(part).ingot;
  if (StepToStation(view, input)) return;
  if (!MaterialDrop::OpenFor(view, MaterialPanelBuilder::kHammerButton)) {
    if (!StepOutOfWindows(view, input)) input.Click(Anvil::kAnvilButton);
    return;
  }
  if (MaterialDrop::Step(view, input, ingot, 1)) return;
  input.Click(MaterialPanelBuilder::kHammerButton);
}

void AnvilStrategy::Strike(const BotView& view, PlayerInput& input) {
  Watch(true);
  if (view.now() + 1e-9 < nextBlow_) return;
  const Hammer* hammer = HammerOf(view);
  if (!hammer) return;
  const Slider* bar = hammer->slider[static_cast<std::size_t>(hammer->selectNum)];
  // The click acts at once, so a bar that stands higher after it than before is the sign that the
  // blow landed.
  const float before = bar ? bar->value() : 0.0f;
  input.Click(Anvil::kHammerButton);
  ++tally_.strikes;
  if (bar && bar->value() > before) ++tally_.successes;
  // The hand keeps its rhythm: after a blow that landed nothing, as after one that landed, it
  // waits for the down-swing it believes under way before it strikes again.
  readyAt_ = std::max(readyAt_, view.now() + hammer->hammeringSpeedTime);
  if (bar && bar->value() > before) readyAt_ = view.now() + hammer->hammeringSpeedTime;
  // With a down-swing of 1.0 s, a blow landing at 10.0 sets readyAt_ to 11.0, and an error of -0.1
  // puts the next blow at 10.9. If that one lands nothing, readyAt_ becomes 11.9, not 11.0.
  nextBlow_ = readyAt_ + hand_.NextError();
}

}  // namespace anvil
