/*
 * Puts together the enchanting table around one EnchantManager: first the manager with its tuning,
 * then the rune circle and effects in the world, the controls at the station, and last the two
 * windows. The builders write the widgets into the manager's fields, and the buttons call its
 * methods. A player goes from Open_EnchantWindow to Open_EnchantInfoPanel, then Open_ConfirmPanel
 * and Enchant, and every way out by a button goes through CloseTable. The handlers refer to the
 * manager directly, so it must live as long as the widgets do.
 */
#include "scenes/stations/EnchantingTableBuilder.h"

#include <spdlog/spdlog.h>

#include "core/GameManager.h"
#include "crafting/EnchantManager.h"
#include "crafting/StationControls.h"
#include "items/ItemSlotManager.h"
#include "platform/animation/ParticleHandle.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/KeyShortcut.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"
#include "platform/ui/WorldClickable.h"
#include "scenes/CanvasOrder.h"
#include "scenes/UiFactory.h"
#include "scenes/stations/ShopFloorBuilder.h"
#include "scenes/stations/StationLayout.h"

namespace anvil {

namespace {

// Behind the HUD, so the station's controls never cover its arrows.
constexpr int kCanvasOrder = CanvasOrder::kHud - 1;
// The rune circle on the table cloth, in the station's 1280x720 view.
constexpr Vector2 kEffectOrigin{640.0f, 470.0f};
constexpr const char* kRuneSprite = "art/props/enchant_rune_circle";
constexpr const char* kRuneLitSprite = "art/props/enchant_rune_circle_lit";

// Under the purse and the level bars, wide enough for the longest language in two lines.
constexpr Rect kHintRect{160.0f, 104.0f, 960.0f, 64.0f};
constexpr Image::SliceBorder kHintBorder{24.0f, 20.0f, 24.0f, 20.0f};
// Left of the home button, below the inventory window and the table's own panel.
constexpr Rect kOpenRect{300.0f, 634.0f, 240.0f, 64.0f};

// The window and the panel sit left of the inventory, clear of the HUD's arrows and purse.
constexpr float kFrameBorder = 40.0f;
constexpr Rect kWindowRect{104.0f, 96.0f, 428.0f, 400.0f};
// Has the same corner and width as kWindowRect, so the panel appears in the window's place. It is
// 120 taller, which makes room for the button row at 430 to 490.
constexpr Rect kPanelRect{104.0f, 96.0f, 428.0f, 520.0f};
// With kLeft on either side this fills the frame: 24 + 380 + 24 = 428.
constexpr float kWide = 380.0f;
constexpr float kLeft = 24.0f;
constexpr Rect kLeftButton{24.0f, 430.0f, 180.0f, 60.0f};
constexpr Rect kRightButton{224.0f, 430.0f, 180.0f, 60.0f};
// Centred in the frame, as 124 + 180 / 2 = 214 is half of 428. The left and right buttons span 24
// to 204 and 224 to 404, so this one would overlap both and belongs to a stage that shows neither.
constexpr Rect kMiddleButton{124.0f, 430.0f, 180.0f, 60.0f};

constexpr UiFactory::TextLook kBody{22, UiFactory::kInk, TextAnchor::MiddleCenter, false};
constexpr UiFactory::TextLook kLevel{34, UiFactory::kInk, TextAnchor::MiddleCenter, true};
constexpr Color kSuccessInk{0.16f, 0.52f, 0.20f, 1.0f};
constexpr Color kFailureInk{0.72f, 0.12f, 0.08f, 1.0f};

// A world object at a point of the station's view.
GameObject* AtPoint(Scene& scene, const char* name, GameObject* station, Vector2 point) {
  // Points in the view are measured from its corner, while the station's children are placed from
  // its middle, so half the size is taken off. In a 1280x720 view the point (640, 470) becomes (0,
  // 110).
  GameObject* object = scene.CreateObject(name, station);
  object->transform.localPosition = {point.x - ShopFloorBuilder::kStationWidth * 0.5f,
                                     point.y - ShopFloorBuilder::kStationHeight * 0.5f, 0.0f};
  return object;
}

// The close button of a window made by the factory now closes the table (the piece comes back
// first; the window stays open while it cannot).
void CloseWithTable(UIWindow& window, const char* closeButton, EnchantManager& table) {
  GameObject* close = window.gameObject().FindChild(closeButton);
  // A window without that button is left as the factory made it.
  if (!close) return;
  Button* button = close->GetComponent<Button>();
  // Handlers are added to a list, so without this the one already on the button would still run
  // beside CloseTable.
  button->onClick.RemoveAllListeners();
  // The capture refers to the manager itself and not to this function's parameter, so it stays
  // good after the return for as long as the manager exists.
  button->onClick.AddListener([&table] { table.CloseTable(); });
}

// Five buttons get this key, one for each step of the way: open, continue, enchant, confirm and
// the result's OK. The cancel and close buttons get none, so Space only leads forward.
void OnSpace(Button* button) {
  button->gameObject().AddComponent<KeyShortcut>()->key = KeyCode::Space;
}

}  // namespace

void EnchantingTableBuilder::Build(UiFactory& ui, GameObject* windows,
                                   const ShopFloorBuilder::Built& floor, GameManager& game) const {
  GameObject* station = floor.Station(kStation);
  if (!station) {
    spdlog::warn("the shop floor has no enchanting station; the enchanting table is left out");
    return;
  }
  BuildAt(ui, windows, station, game);
}

// The manager comes first because everything after it either fills one of its fields or calls it.
// The station must not be null here; Build has checked it.
void EnchantingTableBuilder::BuildAt(UiFactory& ui, GameObject* windows, GameObject* station,
                                     GameManager& game) const {
  Scene& scene = station->scene();
  auto* table = scene.CreateObject("EnchantManager")->AddComponent<EnchantManager>();
  table->gameManager = &game;
  table->limitUseLevel = values_.limitUseLevel;
  table->chanceProbability = values_.chanceProbability;
  table->scrollPrice = values_.scrollPrice;
  table->startDelay = values_.startDelay;
  table->spellSeconds = values_.spellSeconds;
  table->resolveSeconds = values_.resolveSeconds;
  table->runeSprite = kRuneSprite;
  table->runeLitSprite = kRuneLitSprite;

  // Without the painted circle there is nothing to click or light up in the world, but the open
  // button below still leads to the same window.
  if (GameObject* circle = station->FindChild("Prop_enchant_rune_circle")) {
    table->runeCircle = circle->GetComponent<SpriteRenderer>();
    circle->AddComponent<WorldClickable>()->onClick.AddListener(
        [table] { table->Open_EnchantWindow(); });
  }
  // The glow takes the same spellSeconds the manager was given, so changing that one value keeps
  // the two in step.
  table->enchant_Particle_Start =
      AtPoint(scene, "EnchantGlow", station, kEffectOrigin)
          ->AddComponent<ParticleHandle>("enchant_start", values_.spellSeconds, true);
  table->enchant_Particle_End = AtPoint(scene, "EnchantBurst", station, kEffectOrigin)
                                    ->AddComponent<ParticleHandle>("enchant_end", 1.0f);

  const StationLayout layout(ui, game, localization_);
  GameObject* controls =
      layout.Controls("EnchantControls", ui.MakeCanvas(kCanvas, kCanvasOrder, localization_));
  // Arriving refreshes the hint, since what it should say may have changed while the camera was
  // elsewhere. Leaving is passed to the manager, which has to deal with a piece still on the
  // table.
  StationControls* keys = layout.KeysAtRest("EnchantKeys", kStation, controls);
  keys->onArrive.AddListener([table] { table->RefreshHint(); });
  keys->onLeave.AddListener([table] { table->LeaveStation(); });
  Image* hintBack = ui.MakeSlicedImage("EnchantHintPanel", controls, kHintRect,
                                       "art/ui/money_panel", kHintBorder);
  // The hint is only for reading, so its wide backing must not catch clicks meant for what lies
  // behind it.
  hintBack->raycastTarget = false;
  table->hintText = ui.MakeLabel(
      kHint, &hintBack->gameObject(), {16.0f, 0.0f, kHintRect.width - 32.0f, kHintRect.height},
      {20, UiFactory::kLabel, TextAnchor::MiddleCenter, false}, EnchantManager::kHintOpen);
  table->openButton = ui.MakeTextButton(kOpenButton, controls, kOpenRect, "Bench_EnchantOpen",
                                        [table] { table->Open_EnchantWindow(); });
  OnSpace(table->openButton);

  // The manager's window, slot and label fields are filled only by these two calls, so the table
  // must not be opened before both have run.
  BuildWindow(ui, windows, *table);
  BuildPanel(ui, windows, *table);
}

void EnchantingTableBuilder::BuildWindow(UiFactory& ui, GameObject* windows,
                                         EnchantManager& table) const {
  UIWindow* window = ui.MakeWindow(kWindow, windows, kWindowRect, "Bench_EnchantTitle",
                                   kWindowClose, kFrameBorder);
  CloseWithTable(*window, kWindowClose, table);
  GameObject* object = &window->gameObject();
  Text* drop = ui.MakeLabel("EnchantDropText", object, {kLeft + 10.0f, 84.0f, kWide - 20.0f, 64.0f},
                            kBody, "Bench_EnchantDrop");
  drop->wrap = true;
  // Centred in the frame: 164 + 100 / 2 = 214, half of the window's 428.
  ItemSlotManager* slot = ui.MakeItemSlot(kInputSlot, object, {164.0f, 168.0f, 100.0f, 100.0f});
  // One piece at a time goes onto the table; it is never thrown away from here.
  slot->limit_Amount = true;
  slot->throwAwayEnabled = false;
  table.ItemSlot = slot;
  // Continue only asks the manager for the info panel; whether the slot holds a suitable piece is
  // for the manager to decide.
  OnSpace(ui.MakeTextButton(kContinueButton, object, {134.0f, 306.0f, 160.0f, 60.0f},
                            "Bench_EnchantContinue", [&table] { table.Open_EnchantInfoPanel(); }));
  table.enchant_Window = window;
}

// Stacks the stages of an attempt in one window: the offer, the confirmation and the result are
// sibling objects covering the same area, and the manager gets a pointer to each so it can switch
// between them. Confirmation and result start hidden, so the panel first shows the piece with the
// offer.
void EnchantingTableBuilder::BuildPanel(UiFactory& ui, GameObject* windows,
                                        EnchantManager& table) const {
  UIWindow* panel =
      ui.MakeWindow(kPanel, windows, kPanelRect, "Bench_EnchantTitle", kPanelClose, kFrameBorder);
  CloseWithTable(*panel, kPanelClose, table);
  GameObject* object = &panel->gameObject();
  table.enchantInfo_Panel = panel;
  // Shared by the offer's cancel, the confirmation's cancel and the result's OK, so these three
  // leave the table the same way as the close button.
  const auto close = [&table] { table.CloseTable(); };

  // The piece, its name and its levels.
  GameObject* piece = ui.MakeObject("EnchantPiece", object, {0.0f, 0.0f, kPanelRect.width, 260.0f});
  // Kept apart from the stages because it fits above both the offer and the confirmation, whose
  // contents start at 270 and 264, below its height of 260. The result starts at 90 and would
  // cover it, so the piece has to be hidden then.
  table.enchant_Piece = piece;
  table.enchantSlot = ui.MakeDisplaySlot(kPieceSlot, piece, {174.0f, 84.0f, 80.0f, 80.0f});
  // A long name takes two lines.
  table.itemName = ui.MakeLabel("EnchantItemName", piece, {kLeft, 166.0f, kWide, 48.0f},
                                {21, UiFactory::kInk, TextAnchor::MiddleCenter, true});
  table.itemName->wrap = true;
  table.currentEnchant =
      ui.MakeLabel("EnchantCurrent", piece, {84.0f, 212.0f, 100.0f, 44.0f}, kLevel);
  // The two levels and the arrow fill 84 to 344 without gaps, which puts the group's middle at
  // 214, the middle of the panel.
  ui.MakeLabel("EnchantArrow", piece, {184.0f, 212.0f, 60.0f, 44.0f}, kLevel)->SetText("→");
  table.targetEnchant =
      ui.MakeLabel("EnchantTarget", piece, {244.0f, 212.0f, 100.0f, 44.0f}, kLevel);

  // The offer.
  GameObject* offer =
      ui.MakeObject("EnchantOffer", object, {0.0f, 0.0f, kPanelRect.width, kPanelRect.height});
  // The field is called enchant_Progress, but what it holds is the offer: the chance, the scroll
  // price, the scrolls held and the two buttons.
  table.enchant_Progress = offer;
  table.EnchantChance = ui.MakeLabel(kChance, offer, {kLeft, 270.0f, kWide, 32.0f}, kBody);
  table.scrollPriceText = ui.MakeLabel(kScrolls, offer, {kLeft, 306.0f, kWide, 32.0f}, kBody);
  table.scrollHeldText = ui.MakeLabel(kHeld, offer, {kLeft, 342.0f, kWide, 32.0f}, kBody);
  // This only moves on to the confirmation; the attempt itself starts from the confirm button.
  // Both buttons use kLeftButton and Space, so the two stages must not be active together.
  OnSpace(ui.MakeTextButton(kEnchantButton, offer, kLeftButton, "Bench_Enchant",
                            [&table] { table.Open_ConfirmPanel(); }));
  ui.MakeTextButton(kCancelButton, offer, kRightButton, "Bench_EnchantCancel", close);

  // The confirmation, with its warning.
  GameObject* confirm =
      ui.MakeObject(kConfirm, object, {0.0f, 0.0f, kPanelRect.width, kPanelRect.height});
  table.enchant_Confirm = confirm;
  Text* warning =
      ui.MakeLabel("EnchantWarning", confirm, {kLeft + 10.0f, 264.0f, kWide - 20.0f, 150.0f},
                   {22, kFailureInk, TextAnchor::MiddleCenter, true}, "Bench_EnchantWarning");
  warning->wrap = true;
  OnSpace(ui.MakeTextButton(kConfirmButton, confirm, kLeftButton, "Bench_EnchantConfirm",
                            [&table] { table.Enchant(); }));
  ui.MakeTextButton(kConfirmCancelButton, confirm, kRightButton, "Bench_EnchantCancel", close);
  confirm->SetActive(false);

  // The result: the piece one level higher, or its loss.
  GameObject* result =
      ui.MakeObject("EnchantResult", object, {0.0f, 0.0f, kPanelRect.width, kPanelRect.height});
  table.enchant_Result = result;
  // Success and failure are both left active and only their parent is hidden. Their texts overlap,
  // at 90 to 146 and 130 to 310, so one of them has to be switched off whenever the result shows.
  GameObject* success = ui.MakeObject(kSuccess, result, {0.0f, 0.0f, kPanelRect.width, 400.0f});
  table.result_Success = success;
  ui.MakeLabel("EnchantSuccessText", success, {kLeft, 90.0f, kWide, 56.0f},
               {34, kSuccessInk, TextAnchor::MiddleCenter, true}, "Bench_EnchantSuccess");
  table.resultSlot = ui.MakeDisplaySlot(kResultSlot, success, {164.0f, 166.0f, 100.0f, 100.0f});
  table.result_EnchantValue =
      ui.MakeLabel("EnchantResultValue", success, {kLeft, 280.0f, kWide, 56.0f},
                   {40, kSuccessInk, TextAnchor::MiddleCenter, true});
  GameObject* failed = ui.MakeObject(kFailed, result, {0.0f, 0.0f, kPanelRect.width, 400.0f});
  table.result_Failed = failed;
  Text* lost =
      ui.MakeLabel("EnchantFailedText", failed, {kLeft + 10.0f, 130.0f, kWide - 20.0f, 180.0f},
                   {28, kFailureInk, TextAnchor::MiddleCenter, true}, "Bench_EnchantFailed");
  lost->wrap = true;
  // A child of result and not of either outcome, so the one button serves both. It sits at 430,
  // below their height of 400.
  OnSpace(ui.MakeTextButton(kResultButton, result, kMiddleButton, "UI_Common_Ok", close));
  result->SetActive(false);
}

}  // namespace anvil
