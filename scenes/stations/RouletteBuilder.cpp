/*
 * Puts together the dagger-throwing roulette: the shield, dagger and coin in the station's view,
 * the payment controls, and the result window. Build checks that the station exists, and BuildAt
 * then creates the RouletteManager that the rest is wired to. BuildControls adds the hint and the
 * paying buttons, and BuildPanel adds the closed chest, its contents and the confirm button.
 * Clicks and keys go into the manager, which holds pointers to the objects it shows, hides or
 * moves. The manager's picture paths must be filled before BuildPanel, which reads the first of
 * them.
 */
#include "scenes/stations/RouletteBuilder.h"

#include <spdlog/spdlog.h>

#include "adventure/Dagger.h"
#include "adventure/RouletteManager.h"
#include "core/GameManager.h"
#include "crafting/StationControls.h"
#include "items/ItemSlotManager.h"
#include "platform/physics/TriggerVolume.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/BackAction.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/KeyShortcut.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"
#include "platform/ui/WorldClickable.h"
#include "scenes/CanvasOrder.h"
#include "scenes/UiFactory.h"
#include "scenes/hud/HudBuilder.h"
#include "scenes/stations/StationLayout.h"

namespace anvil {

namespace {

// Behind the HUD, so the station's controls never cover its arrows.
constexpr int kCanvasOrder = CanvasOrder::kHud - 1;

// The hint and the pay buttons on the wall left of the shield, between the torch and the chests
// and clear of the left arrow, so the strongroom's door on the right stays in view.
constexpr Rect kHintRect{100.0f, 268.0f, 318.0f, 126.0f};
// The hint and the two pay buttons are stacked in one column: the hint ends at 394, the money
// button spans 402 to 458 and the rune button 464 to 520.
constexpr Rect kPayMoneyRect{100.0f, 402.0f, 318.0f, 56.0f};
constexpr Rect kPayRuneRect{100.0f, 464.0f, 318.0f, 56.0f};
constexpr float kPriceIcon = 30.0f;

// The result panel over the shield.
constexpr Rect kPanelRect{400.0f, 120.0f, 480.0f, 460.0f};
constexpr float kFrameBorder = 40.0f;
// The area is shared by the closed chest and the contents. It ends at 354, which leaves a gap of
// 12 above the confirm button at 366.
constexpr Rect kAreaRect{0.0f, 84.0f, 480.0f, 270.0f};
constexpr Rect kChestRect{120.0f, 0.0f, 240.0f, 195.0f};
// Both chest pictures are centred on x = 240, the middle of the panel. The open one is smaller and
// ends at 146, so the slots at 160 fit beneath it.
constexpr Rect kOpenChestRect{150.0f, 0.0f, 180.0f, 146.0f};
constexpr float kSlotSize = 84.0f;
constexpr float kSlotTop = 160.0f;
constexpr Rect kConfirmRect{150.0f, 366.0f, 180.0f, 60.0f};
constexpr UiFactory::TextLook kBody{22, UiFactory::kInk, TextAnchor::MiddleCenter, true};

// The index is the chest's grade, starting at 0. The loop that reads this list runs to the size of
// the manager's chestImage, so the list needs at least as many names as that array has entries.
constexpr const char* kChestPictures[] = {"chest_1_wood", "chest_2_iron", "chest_3_silver",
                                          "chest_4_gold"};

// Several buttons here share the Space key, so those that are active at the same time should not
// both carry it.
void OnSpace(Button* button) {
  button->gameObject().AddComponent<KeyShortcut>()->key = KeyCode::Space;
}

// A pay button: "Throw for" and the price, each part of money with its coin, or the runes with
// the rune's picture.
Button* PayButton(UiFactory& ui, GameObject* parent, const char* name, const Rect& rect,
                  std::vector<std::pair<int, std::string>> price, std::function<void()> onClick) {
  // The button is made with an empty text, because its caption and price are laid out by hand
  // below.
  Button* button = ui.MakeTextButton(name, parent, rect, {}, std::move(onClick));
  GameObject* object = &button->gameObject();
  const float half = rect.width * 0.5f;
  // The caption is right-aligned in the left half, so it ends close to the first amount whatever
  // its length; shrinkToFit covers long translations.
  Text* label =
      ui.MakeLabel("Label", object, {14.0f, 0.0f, half - 10.0f, rect.height},
                   {21, UiFactory::kLabel, TextAnchor::MiddleRight, false}, "Roulette_PayFor");
  label->shrinkToFit = true;
  label->raycastTarget = false;
  // On a 318-wide button, half is 159, so the first amount starts at 171 and its icon at 229.
  float x = half + 12.0f;
  for (const auto& [amount, icon] : price) {
    Text* count = ui.MakeLabel("Price", object, {x, 0.0f, 54.0f, rect.height},
                               {24, UiFactory::kLabel, TextAnchor::MiddleRight, true});
    count->SetText(std::to_string(amount));
    count->raycastTarget = false;
    // The step of 58 is the 54-wide number plus a gap of 4, which keeps each icon next to its own
    // amount.
    x += 58.0f;
    Image* coin = ui.MakeImage(
        "Coin", object, {x, (rect.height - kPriceIcon) * 0.5f, kPriceIcon, kPriceIcon}, icon);
    coin->raycastTarget = false;
    x += kPriceIcon + 8.0f;
  }
  return button;
}

// The parts of a sum of money, largest first, without the empty ones.
std::vector<std::pair<int, std::string>> MoneyParts(int bronze) {
  // One silver is 1000 bronze and one gold is 100 silver. A sum of 234567 gives 2 gold, 34 silver
  // and 567 bronze. Zero gives an empty list, and the pay button then shows its caption without a
  // price.
  std::vector<std::pair<int, std::string>> parts;
  if (const int gold = bronze / 100000; gold > 0) parts.emplace_back(gold, "art/ui/coin_gold");
  // The remainder by 100 drops the silver already counted as gold: 234567 / 1000 is 234, of which
  // 34 stay.
  if (const int silver = bronze / 1000 % 100; silver > 0) {
    parts.emplace_back(silver, "art/ui/coin_silver");
  }
  if (const int rest = bronze % 1000; rest > 0) parts.emplace_back(rest, "art/ui/coin_bronze");
  return parts;
}

}  // namespace

void RouletteBuilder::Build(UiFactory& ui, GameObject* windows,
                            const ShopFloorBuilder::Built& floor, GameManager& game) const {
  // The station's name comes from the values, not from a constant, so a wrong name there ends in
  // the warning below and no roulette is built.
  GameObject* station = floor.Station(values_.station);
  if (!station) {
    spdlog::warn("the shop floor has no station \"{}\"; the roulette is left out", values_.station);
    return;
  }
  BuildAt(ui, windows, station, game);
}

void RouletteBuilder::BuildAt(UiFactory& ui, GameObject* windows, GameObject* station,
                              GameManager& game) const {
  Scene& scene = station->scene();
  // The throw area covers the station's view; the shield and the dagger stand in it.
  GameObject* area = scene.CreateObject(kManager, station);
  // The size matches the whole view, so a click anywhere in the station's picture falls inside the
  // throw area.
  area->transform.size = {ShopFloorBuilder::kStationWidth, ShopFloorBuilder::kStationHeight};
  area->AddComponent<WorldClickable>();
  auto* roulette = area->AddComponent<RouletteManager>();
  roulette->gameManager = &game;
  roulette->moneyPrice = values_.moneyPrice;
  roulette->runePrice = values_.runePrice;
  // Despite its name, endSpinSpeed receives a time: the seconds of one spin step. A larger value
  // therefore means a slower shield.
  roulette->endSpinSpeed = values_.spinStepSeconds;
  roulette->spinRot = values_.spinStepDegrees;
  roulette->rareItemPercent = values_.rareItemPercent;
  roulette->spinButtonRot = values_.coinTurnDegrees;
  roulette->buttonSpinSeconds = values_.coinTurnSeconds;
  roulette->buttonSpins = values_.coinTurns;
  roulette->buttonRise = values_.coinRise;
  roulette->buttonRiseSeconds = values_.coinRiseSeconds;
  roulette->readyDelay = values_.readyDelay;
  roulette->daggerStartRot = values_.daggerRestDegrees;
  roulette->daggerTurnSeconds = values_.daggerTurnSeconds;
  roulette->daggerFlightDelay = values_.daggerFlightDelay;
  roulette->daggerFlightSeconds = values_.daggerFlightSeconds;
  roulette->resetSeconds = values_.resetSeconds;
  for (std::size_t grade = 0; grade < roulette->chestImage.size(); ++grade) {
    // Grade 0 becomes art/props/chest_1_wood_closed, and the line below gives the matching open
    // picture.
    roulette->chestImage[grade] = std::string("art/props/") + kChestPictures[grade] + "_closed";
    roulette->openChestImage[grade] = std::string("art/props/") + kChestPictures[grade] + "_open";
  }
  const StationLayout layout(ui, game, localization_);
  roulette->station = layout.StationIndex(values_.station);
  for (const char* name :
       {HudBuilder::kLeftButton, HudBuilder::kRightButton, HudBuilder::kHomeButton}) {
    // The buttons are looked up by name in the scene, so the HUD has to be built first. One that
    // is not found is skipped and stays out of the manager's movingButtons.
    if (GameObject* button = scene.Find(name)) roulette->movingButtons.push_back(button);
  }

  roulette->roullete_Shield = station->FindChild(kShield);
  if (GameObject* shield = roulette->roullete_Shield) {
    // The shield's face is a circle used by both the manager and the dagger. This block has to
    // come before the dagger's, which copies shieldFace from the manager.
    auto* face = shield->AddComponent<TriggerVolume>();
    face->SetCircle(values_.shieldFaceRadius);
    roulette->shieldFace = face;
  }
  roulette->startButton = station->FindChild(kStartCoin);
  if (GameObject* prop = station->FindChild(kDagger)) {
    roulette->roullete_Dagger = prop;
    auto* dagger = prop->AddComponent<Dagger>();
    dagger->rouletteManager = roulette;
    dagger->shield = roulette->roullete_Shield;
    dagger->shieldFace = roulette->shieldFace;
    dagger->zones = values_.zones;
    dagger->pointLength = values_.daggerPointLength;
    // The shield leans equally far to both sides: a value of 10 gives -10 for left and 10 for
    // right.
    dagger->rotateShield_Left = -values_.shieldLeanDegrees;
    dagger->rotateShield_Right = values_.shieldLeanDegrees;
    // The body covers the resting blade and grip, whose middle lies right of the grip.
    const Vector2 size = prop->transform.size;
    dagger->body = prop->AddComponent<TriggerVolume>();
    // The box is offset from the pivot to the middle of the picture. A prop 100 wide with its
    // pivot at 0.2 gets an x offset of 100 * (0.5 - 0.2) = 30; with the pivot at 0.5 there is no
    // offset.
    dagger->body->SetBox(size, {size.x * (0.5f - prop->transform.pivot.x),
                                size.y * (0.5f - prop->transform.pivot.y)});
    dagger->point = prop->AddComponent<TriggerVolume>();
    // The point is a second volume beside the body and starts switched off, so the resting dagger
    // cannot touch the shield with it.
    dagger->point->SetEnabled(false);
    // The prop is turned to the same angle that the manager received as daggerStartRot, so the
    // first throw starts from the same pose as later ones.
    prop->transform.localEulerAngles.z = values_.daggerRestDegrees;
    roulette->dagger = dagger;
  }
  game.rouletteManager = roulette;

  // Both calls store their objects in the manager, so they come after its values and picture paths
  // are set.
  BuildControls(ui, game, *roulette);
  BuildPanel(ui, windows, *roulette);
}

void RouletteBuilder::BuildControls(UiFactory& ui, GameManager& game,
                                    RouletteManager& roulette) const {
  const StationLayout layout(ui, game, localization_);
  GameObject* controls =
      layout.Controls("RouletteControls", ui.MakeCanvas(kCanvas, kCanvasOrder, localization_));
  StationControls* keys = layout.KeysAtRest("RouletteKeys", values_.station, controls);
  RouletteManager* manager = &roulette;
  // Arriving and leaving are passed on to the manager, which can then prepare or end a round as
  // the camera moves.
  keys->onArrive.AddListener([manager] { manager->ArriveAtRoulette(); });
  keys->onLeave.AddListener([manager] { manager->LeaveRoulette(); });

  // The station's hint line, on the wall beside the shield rather than over it.
  Text* hint = layout.HintLine(controls);
  hint->gameObject().name = kHint;
  // The code expects the hint line to sit in a panel of its own. That parent is moved to the wall,
  // and the text is then placed inside it, 14 from the sides and 6 from top and bottom.
  GameObject* back = hint->gameObject().parent();
  back->name = "RouletteHintPanel";
  UiFactory::Place(*back, kHintRect);
  UiFactory::Place(hint->gameObject(),
                   {14.0f, 6.0f, kHintRect.width - 28.0f, kHintRect.height - 12.0f});
  // The panel is narrow, leaving 290 for the text, so the hint has to break into several lines.
  hint->wrap = true;
  hint->bold = false;
  hint->SetTextKey(RouletteManager::kHintPay);
  roulette.hintText = hint;

  // One parent for both pay buttons lets the manager show or hide them together through
  // payButtons.
  GameObject* pay = ui.MakeObject("RoulettePayButtons", controls, {0.0f, 0.0f, 1280.0f, 720.0f});
  // The price shown is built from the same value that was given to the manager as moneyPrice, so
  // the two cannot drift apart.
  PayButton(ui, pay, kPayMoneyButton, kPayMoneyRect, MoneyParts(values_.moneyPrice),
            [manager] { manager->StartRoulette(RouletteManager::kPayMoney); });
  PayButton(ui, pay, kPayRuneButton, kPayRuneRect, {{values_.runePrice, "art/ui/icon_rune"}},
            [manager] { manager->StartRoulette(RouletteManager::kPayRune); });
  roulette.payButtons = pay;
  // This button takes the exact place of the money button, so the two must not be shown together.
  // It starts hidden and, unlike the pay buttons, answers to Space, so that key does not spend
  // anything on its own.
  Button* paid = ui.MakeTextButton(kPaidThrowButton, controls, kPayMoneyRect, "Roulette_PaidThrow",
                                   [manager] { manager->StartPaidThrow(); });
  OnSpace(paid);
  paid->gameObject().SetActive(false);
  roulette.paidThrowButton = &paid->gameObject();
}

void RouletteBuilder::BuildPanel(UiFactory& ui, GameObject* windows,
                                 RouletteManager& roulette) const {
  UIWindow* panel =
      ui.MakeWindow(kPanel, windows, kPanelRect, "Roulette_Title", kPanelClose, kFrameBorder);
  GameObject* object = &panel->gameObject();
  RouletteManager* manager = &roulette;
  // No close button to see: the back key presses it, and it does what the panel's one button
  // does (opens the chest, or takes the goods and confirms a miss).
  if (GameObject* close = object->FindChild(kPanelClose)) {
    Button* button = close->GetComponent<Button>();
    // Listeners that came with the window are dropped; otherwise the back key could run them as
    // well as the step chosen below.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([manager] {
      // The choice is made when the key is pressed, not when the panel is built. While the closed
      // chest is showing, back opens it; in any other case it does what the confirm button does.
      if (manager->result_Chest && manager->result_Chest->activeSelf()) {
        manager->OpenChest();
      } else {
        manager->GetItems();
      }
    });
    if (auto* image = close->GetComponent<Image>()) {
      // The button is made invisible and given no size instead of being deactivated, because
      // BackAction still has to press it.
      image->color.a = 0.0f;
      image->raycastTarget = false;
    }
    close->transform.size = {};
    if (auto* back = object->GetComponent<BackAction>()) back->button = button;
  }
  roulette.resultPanel = panel;

  // The won chest, closed: a click opens it.
  GameObject* closed = ui.MakeObject("RouletteChestArea", object, kAreaRect);
  // The picture of grade 0 is just a starting value; the manager keeps the image in roulette.chest
  // so that it can be changed to the grade won.
  Button* chest = ui.MakeButton(kChestButton, closed, kChestRect, roulette.chestImage[0], {},
                                [manager] { manager->OpenChest(); });
  OnSpace(chest);
  roulette.chest = chest->gameObject().GetComponent<Image>();
  Text* won = ui.MakeLabel("RouletteChestWon", closed, {50.0f, 200.0f, 380.0f, 70.0f}, kBody,
                           "Roulette_ChestWon");
  won->wrap = true;
  // The closed chest starts hidden, and its active state is also what the back key's listener
  // looks at.
  closed->SetActive(false);
  roulette.result_Chest = closed;

  // The contents: the miss text, or the opened chest over its goods.
  GameObject* contents = ui.MakeObject("RouletteContents", object, kAreaRect);
  // The miss text and the goods use the same area, so one must be hidden while the other shows.
  // The text is left active here and the goods are switched off below.
  Text* missed =
      ui.MakeLabel(kFailedText, contents, {50.0f, 40.0f, 380.0f, 170.0f},
                   {26, UiFactory::kInk, TextAnchor::MiddleCenter, true}, "Roulette_Missed");
  missed->wrap = true;
  roulette.result_FailedText = &missed->gameObject();
  GameObject* goods = ui.MakeObject("RouletteGoods", contents, {0.0f, 0.0f, 480.0f, 270.0f});
  roulette.openChest =
      ui.MakeImage("RouletteOpenChest", goods, kOpenChestRect, roulette.openChestImage[0]);
  roulette.openChest->raycastTarget = false;
  // The four slots start hidden and on one spot, at x = (480 - 84) / 2 = 198. The index goes into
  // the name but not the position, so they have to be spread out before more than one is shown.
  for (int i = 0; i < 4; ++i) {
    ItemSlotManager* slot =
        ui.MakeDisplaySlot(kSlotPrefix + std::to_string(i), goods,
                           {(480.0f - kSlotSize) * 0.5f, kSlotTop, kSlotSize, kSlotSize});
    slot->gameObject().SetActive(false);
    roulette.slots.push_back(slot);
  }
  goods->SetActive(false);
  roulette.slotsParent = goods;
  roulette.result_Contents = contents;

  Button* confirm = ui.MakeTextButton(kConfirmButton, object, kConfirmRect, RouletteManager::kOk,
                                      [manager] { manager->GetItems(); });
  // The chest button also has Space, so the confirm button should be inactive while the closed
  // chest waits to be opened.
  OnSpace(confirm);
  roulette.confirmButton = &confirm->gameObject();
  // The text is found by its child name, so renaming that child would leave confirmLabel unset and
  // the caption could not be changed through it.
  if (GameObject* label = roulette.confirmButton->FindChild("Label")) {
    roulette.confirmLabel = label->GetComponent<Text>();
  }
}

}  // namespace anvil
