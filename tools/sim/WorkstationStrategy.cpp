/*
 * Turns the orders still to make into one input a turn: buying at the vendor comes first, then
 * making a piece, then going home. Reckon computes the plan afresh in both Wants and Act and posts
 * the stations' share to the shared MaterialNeeds, so nothing is carried over from an outdated
 * plan. What does persist is the purchase being counted, the pieces given up, the wants posted and
 * whether the bot still has to tidy up.
 */
#include "tools/sim/WorkstationStrategy.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <string>

#include "core/GameManager.h"
#include "core/save/PlayerData.h"
#include "crafting/RecipeBook.h"
#include "crafting/Workstation.h"
#include "items/ItemDatabase.h"
#include "items/ItemSlotManager.h"
#include "items/catalogue/MA_Item.h"
#include "platform/engine/KeyCode.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UIWindow.h"
#include "scenes/replay/PlayerInput.h"
#include "scenes/stations/WorkstationBuilder.h"
#include "tools/sim/BotView.h"
#include "tools/sim/Counters.h"
#include "tools/sim/MaterialNeeds.h"
#include "tools/sim/StationWalk.h"
#include "tools/sim/VendorPurchase.h"

namespace anvil {
namespace {

using Bench = WorkstationBuilder;
constexpr const char* kStation = "Workstation";

bool WindowOpen(const BotView& view) {
  const Workstation* workstation = view.game().workstation;
  const UIWindow* window =
      workstation ? workstation->gameObject().GetComponent<UIWindow>() : nullptr;
  return window && window->IsVisible();
}

// The wheel's notches that bring a recipe of the scrolled list into its visible stretch (up
// positive, down negative; 0 when it shows whole), as a player turns the wheel over the list: at
// most a handful a turn, a long way taking a few turns.
int NotchesToShow(const BotView& view, const ItemSlotManager& slot) {
  const GameObject* list = view.Live(Bench::kRecipeList);
  const auto* scroll = list ? list->GetComponent<ScrollView>() : nullptr;
  if (!scroll || scroll->scrollSensitivity <= 0.0f) return 0;
  const Rect shown = list->WorldRect();
  const Rect recipe = slot.gameObject().WorldRect();
  float pixels = 0.0f;  // how far the content must move up
  // Heights grow downwards here: a recipe past the lower edge gives positive pixels, one above the
  // upper edge negative, and one inside leaves 0.
  if (recipe.y + recipe.height > shown.y + shown.height) {
    pixels = recipe.y + recipe.height - (shown.y + shown.height);
  } else if (recipe.y < shown.y) {
    pixels = recipe.y - shown.y;
  }
  constexpr int kMostNotchesATurn = 10;
  // Rounding up makes sure a partly hidden recipe gets at least one notch: 100 pixels at a
  // sensitivity of 40 is 2.5, so 3 notches, returned as -3 when the recipe lies below. A distance
  // needing 25 notches is cut to 10 and finished on later turns.
  const int notches = std::min(
      kMostNotchesATurn, static_cast<int>(std::ceil(std::abs(pixels) / scroll->scrollSensitivity)));
  return pixels > 0.0f ? -notches : notches;
}

// The kind button that lists `piece`, or none.
std::optional<int> KindButtonOf(const MA_Item& piece) {
  // Both the equipment type and the weapon flag must match, so a weapon and a non-weapon that
  // share a type number are not mixed up.
  for (const int id : RecipeBook::KindButtons()) {
    const std::optional<RecipeBook::Kind> kind = RecipeBook::KindOf(id);
    if (kind && kind->type == piece.EquipType &&
        kind->weapons == (piece.sort == MA_Item::kSortWeapon))
      return id;
  }
  return std::nullopt;
}

// Rows with no amount are skipped, so a piece that names no materials counts as covered. A
// material the database cannot find counts as not held.
bool MaterialsHeld(const BotView& view, const MA_Item& piece) {
  const ItemDatabase* database = ItemDatabase::Instance();
  for (int row = 1; row <= 3; ++row) {
    const int amount = piece.itemStats.MaterialAmount(row);
    if (amount <= 0) continue;
    const MA_Item* material =
        database ? database->GetMaterialByItemName(piece.itemStats.MaterialName(row)) : nullptr;
    if (!material || view.game().CheckStockAmount(material) < amount) return false;
  }
  return true;
}

}  // namespace

// Has a side effect beyond its result: it updates the wants in MaterialNeeds, so the stations'
// strategies learn of new work even on turns when this strategy wants nothing.
MaterialSupply::Plan WorkstationStrategy::Reckon(const BotView& view) {
  const MaterialSupply::Plan plan = MaterialSupply(view, stations_).For(Counters::ToMake(view));
  // What it posted before and the orders no longer need is taken back; other wants stay.
  std::set<int> posting;
  for (const MaterialSupply::Line& line : plan.lines) {
    const bool station = line.source == MaterialSupply::Source::kFurnace ||
                         line.source == MaterialSupply::Source::kAnvil ||
                         line.source == MaterialSupply::Source::kChoppingBlock;
    // The stations' strategies work out themselves what their own work needs (the ingots of
    // a part), so only what the pieces name is posted.
    if (!station || !line.direct) continue;
    needs_.Want(line.material->ID, line.Short());
    posting.insert(line.material->ID);
  }
  // If the last reckoning posted 7 and 9 and this one posts only 9, the want for 7 is set to 0.
  // Ids this strategy never posted are left alone.
  for (const int id : posted_) {
    if (!posting.contains(id)) needs_.Want(id, 0);
  }
  posted_ = std::move(posting);
  return plan;
}

// The result points into `plan`, so the plan must outlive it. Lines are taken in the plan's order,
// and the first one that cannot be paid for or was given up ends the search: later, cheaper lines
// do not use up the money meanwhile.
const MaterialSupply::Line* WorkstationStrategy::NextPurchase(
    const BotView& view, const MaterialSupply::Plan& plan) const {
  const int money = view.record().money;
  for (const MaterialSupply::Line& line : plan.lines) {
    if (line.source != MaterialSupply::Source::kVendor || line.Short() <= 0) continue;
    const int cost = line.material->buyValue * line.Short();
    if (cost > money) return nullptr;  // it waits for the money of a delivery
    if (line.material == buying_ && inputsThisPurchase_ > kMostInputsPerPurchase) return nullptr;
    return &line;
  }
  return nullptr;
}

const MA_Item* WorkstationStrategy::Makeable(const BotView& view) const {
  // Pieces the workstation did not list are passed over, so one of them cannot block the orders
  // behind it.
  for (const MA_Item* piece : Counters::ToMake(view)) {
    if (unlisted_.contains(piece)) continue;
    if (MaterialsHeld(view, *piece) && view.game().CheckInventoryEmpty()) return piece;
  }
  return nullptr;
}

bool WorkstationStrategy::Wants(const BotView& view) {
  const MaterialSupply::Plan plan = Reckon(view);
  if (NextPurchase(view, plan) || Makeable(view)) return true;
  if (away_ || WindowOpen(view)) return true;  // it leaves tidily
  // Forgetting the material here, once the bot is home with nothing to do, also lifts the limit on
  // a purchase it gave up: the next attempt starts a new count.
  buying_ = nullptr;
  return false;
}

void WorkstationStrategy::Act(const BotView& view, PlayerInput& input) {
  const MaterialSupply::Plan plan = Reckon(view);
  if (const MaterialSupply::Line* purchase = NextPurchase(view, plan)) {
    // The workstation's window is closed before the walk to the shop begins. This input is not
    // counted against the purchase.
    if (WindowOpen(view)) {
      input.Key(KeyCode::Escape);
      return;
    }
    // The count belongs to one material, so switching to another starts it at 0. Without that, a
    // long list of purchases would run into the limit together.
    if (buying_ != purchase->material) {
      buying_ = purchase->material;
      inputsThisPurchase_ = 0;
    }
    ++inputsThisPurchase_;
    away_ = true;
    VendorPurchase::Step(view, input, *purchase->material,
                         VendorPurchase::SlotOf(view, purchase->material), purchase->Short());
    return;
  }
  if (const MA_Item* piece = Makeable(view)) {
    Make(view, input, *piece);
    return;
  }
  // away_ stays set until StepAway has no input left to give, so Wants keeps the turn through
  // every step of the way home.
  if (!StepAway(view, input)) away_ = false;
}

// Each check below is one stage, and the first stage not yet reached gives this turn's input. The
// order matters: shop closed, camera at the workstation, window open, old result closed, then
// kind, recipe and Make.
void WorkstationStrategy::Make(const BotView& view, PlayerInput& input, const MA_Item& piece) {
  away_ = true;
  if (VendorPurchase::StepOut(view, input)) return;
  if (StationWalk::StepTo(view, input, StationWalk::IndexOf(view, kStation))) return;
  if (!WindowOpen(view)) {
    input.Click(Bench::kOpenButton);
    return;
  }
  if (view.Shown(Bench::kResultClose)) {
    input.Click(Bench::kResultClose);
    return;
  }
  if (view.Shown(Bench::kResultView)) return;  // the making screen runs
  const Workstation& workstation = *view.game().workstation;
  const std::optional<int> kind = KindButtonOf(piece);
  // A piece no kind button covers gets no input and is not added to unlisted_.
  if (!kind) return;
  // The recipe list belongs to the selected kind, so it is searched only once the right kind is
  // active. Otherwise a piece could be given up because another kind's list was showing.
  if (workstation.ID != *kind) {
    input.Click(Bench::kKindButton + std::to_string(*kind));
    return;
  }
  for (int i = 0; i < workstation.listAmount; ++i) {
    const ItemSlotManager* slot = workstation.itemSlot[static_cast<std::size_t>(i)];
    if (!slot || slot->GetInfo() != &piece) continue;
    if (workstation.selectSlotNum != i) {
      // A recipe outside the visible stretch is scrolled into view first and clicked on a later
      // turn, as a click must land on something visible.
      if (const int notches = NotchesToShow(view, *slot); notches != 0) {
        input.Scroll(Bench::kRecipeList, notches);
      } else {
        input.Click(Bench::kRecipeSlot + std::to_string(i));
      }
    } else {
      input.Click(Bench::kMakeButton);
    }
    return;
  }
  // The kind's list does not show the piece: the bot cannot make it and stops trying.
  unlisted_.insert(&piece);
}

// Undoes Make from the inside out: result, workstation window, shop, then the walk. False means
// there was no input left to give.
bool WorkstationStrategy::StepAway(const BotView& view, PlayerInput& input) {
  if (view.Shown(Bench::kResultClose)) return input.Click(Bench::kResultClose);
  if (WindowOpen(view)) {
    input.Key(KeyCode::Escape);
    return true;
  }
  if (VendorPurchase::StepOut(view, input)) return true;
  return StationWalk::StepHome(view, input);
}

}  // namespace anvil
