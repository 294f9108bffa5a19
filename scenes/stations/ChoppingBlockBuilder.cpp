/*
 * Puts together the chopping block's station around one Axe component, which receives its tuning,
 * its painted props and the timing bar. Clicking the block and pressing the axe button both call
 * SwingAxe, so the Axe itself decides what a click means at that moment, while the shared panel's
 * confirm button calls SelectMaterial. The handlers keep a plain pointer to the Axe, so it must
 * live as long as the buttons do.
 */
#include "scenes/stations/ChoppingBlockBuilder.h"

#include "core/GameManager.h"
#include "crafting/Axe.h"
#include "crafting/SelectMaterialPanel.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "scenes/stations/StationLayout.h"

namespace anvil {

namespace {

// The block's top and trunk in the station's picture.
constexpr Rect kBlockRect{500.0f, 440.0f, 280.0f, 180.0f};
// The marker's bar over the block, and the axe button under it.
constexpr Rect kBarRect{340.0f, 196.0f, 600.0f, 44.0f};
constexpr float kMarkerWidth = 24.0f;
constexpr float kMarkerHeight = 64.0f;
constexpr Color kZoneColor{0.35f, 0.85f, 0.35f, 0.55f};
constexpr Rect kAxeButtonRect{530.0f, 256.0f, 220.0f, 64.0f};
constexpr Rect kWordRect{490.0f, 330.0f, 300.0f, 56.0f};
constexpr UiFactory::TextLook kWord{40, Color::White(), TextAnchor::MiddleCenter, true};
// The axe's angle at a hit and at a miss, as painted.
constexpr float kHitAngle = -70.0f;
constexpr float kMissAngle = -45.0f;

}  // namespace

void ChoppingBlockBuilder::Build(UiFactory& ui, GameManager& game, SelectMaterialPanel& panel,
                                 UIWindow* resultWindow, ItemSlotManager* firstResult,
                                 ItemSlotManager* secondResult) const {
  StationLayout layout(ui, game, texts_);
  Scene& scene = game.gameObject().scene();
  GameObject* view = layout.View(kStation);
  // Leaving here keeps a floor without this station free of a half-wired Axe.
  if (!view) return;

  auto* axe = scene.CreateObject("ChoppingBlock")->AddComponent<Axe>();
  const ForgeValues::ChoppingBlock& block = values_.choppingBlock;
  axe->gameManager = &game;
  axe->selectPanel = &panel;
  axe->swingSpeedTime = block.swingSpeedTime;
  axe->sliderMoveTime = block.sliderMoveTime;
  axe->sliderMin = block.sliderMin;
  axe->sliderMax = block.sliderMax;
  axe->resultDelay = block.resultDelay;
  axe->successColor = block.successColor;
  axe->failedColor = block.failedColor;
  // The shake comes from the same cameraShake values the anvil uses, so tuning it changes both
  // stations.
  axe->shake_CameraDur = values_.cameraShake.duration;
  axe->shake_CameraStr = values_.cameraShake.strength;
  axe->shake_CameraVib = values_.cameraShake.vibrato;
  axe->shake_CameraRan = values_.cameraShake.randomness;
  axe->hitAngle = kHitAngle;
  axe->missAngle = kMissAngle;
  axe->resultPanel = resultWindow;
  axe->resultSlot_1 = firstResult;
  axe->resultSlot_2 = secondResult;
  axe->axe = layout.Prop(kStation, "chopping_axe");
  axe->axeResting = layout.Prop(kStation, "chopping_axe_resting");
  axe->log = layout.Prop(kStation, "chopping_log");
  axe->logHalf_1 = layout.Prop(kStation, "chopping_log_half_left");
  axe->logHalf_2 = layout.Prop(kStation, "chopping_log_half_right");
  // The chips are placed at the log, so they are made only if that prop was found.
  if (axe->log) axe->impactEffect = layout.EffectAt(view, "ChipEffect", *axe->log, "chips", 0.8f);

  GameObject* controls = layout.Controls(kControls);
  axe->hintText = layout.HintLine(controls);
  Button* blockButton = layout.HitButton(kBlockButton, controls, kBlockRect);
  blockButton->onClick.AddListener([axe] { axe->SwingAxe(); });

  // The marker's bar: the hit window painted on it, the marker riding along it. It only shows
  // the marker; the pointer never moves it.
  GameObject* canvas = ui.MakeObject("AxeCanvas", controls, {0.0f, 0.0f, 1280.0f, 720.0f});
  Image* track = ui.MakeImage(kMarkerBar, canvas, kBarRect, "art/ui/timing_bar");
  track->raycastTarget = false;
  // The window's limits are percentages of the bar's width. With sliderMin 40 and sliderMax 60 the
  // zone would start at 600 * 40 / 100 = 240 and be 120 wide. It is drawn from the same two values
  // the Axe gets, so the picture agrees with the rule.
  const float zoneLeft = kBarRect.width * block.sliderMin / 100.0f;
  const float zoneWidth = kBarRect.width * (block.sliderMax - block.sliderMin) / 100.0f;
  ui.MakeImage(kHitZone, &track->gameObject(), {zoneLeft, 4.0f, zoneWidth, kBarRect.height - 8.0f},
               {}, kZoneColor)
      ->raycastTarget = false;
  // Half its width lies left of the bar, which centres it on the bar's left end. Its top is (44 -
  // 64) / 2 = -10, so it stands out 10 above and 10 below the bar.
  Image* marker = ui.MakeImage(
      "Marker", &track->gameObject(),
      {-kMarkerWidth * 0.5f, (kBarRect.height - kMarkerHeight) * 0.5f, kMarkerWidth, kMarkerHeight},
      "art/ui/timing_marker");
  marker->raycastTarget = false;
  auto* slider = track->gameObject().AddComponent<Slider>();
  slider->handle = &marker->gameObject();
  slider->interactable = false;
  // Must stay 0 to 100, because the hit zone above was laid out by dividing by 100.
  slider->SetRange(0.0f, 100.0f);
  axe->slider = slider;
  Button* swing = ui.MakeTextButton(kAxeButton, canvas, kAxeButtonRect, "Forge_Button_Swing",
                                    [axe] { axe->SwingAxe(); });
  axe->thisButton = swing;
  axe->axe_Canvas = canvas;
  // Only the bar and the axe button are hidden; the block's button and the hint are under controls
  // and stay usable.
  canvas->SetActive(false);

  // A child of controls and not of the canvas, so hiding the bar does not take the result word
  // with it.
  Text* word = ui.MakeLabel("ResultWord", controls, kWordRect, kWord);
  word->gameObject().SetActive(false);
  axe->result_Text = word;

  // Adds a handler to the shared panel's axe button and removes none, so this should run once for
  // each panel.
  if (panel.axeButton) {
    if (auto* confirm = panel.axeButton->GetComponent<Button>()) {
      confirm->onClick.AddListener([axe] { axe->SelectMaterial(); });
    }
  }

  axe->station = layout.StationKeys("ChoppingKeys", kStation, controls, {swing, blockButton});
}

}  // namespace anvil
