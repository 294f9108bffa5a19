/*
 * Puts together the anvil's station around one Hammer component, which receives its tuning, its
 * painted props and its controls. The Hammer is made first, because the click handlers made after
 * it call back into it. A click on the anvil calls ReadyHammering, the shared panel's confirm
 * button calls SelectMaterialButton, a shape calls SelectType, and the remaining buttons call
 * HammeringButton, CancelButton and GetTheFormed. The handlers keep a plain pointer to the Hammer,
 * so it must live as long as the buttons do.
 */
#include "scenes/stations/AnvilBuilder.h"

#include "core/GameManager.h"
#include "crafting/Hammer.h"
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

// The anvil's face and horn in the station's picture.
constexpr Rect kAnvilRect{420.0f, 380.0f, 400.0f, 150.0f};
// The shapes fill two columns right of the anvil, the hammer and Cancel under them.
constexpr float kShapesLeft = 836.0f;
constexpr float kShapesTop = 178.0f;
constexpr float kCellWidth = 170.0f;
// The step from one row to the next: the 64 high button, a gap of 2 and the 26 high bar take 92,
// which leaves 6 before the next button.
constexpr float kCellHeight = 98.0f;
constexpr float kCellGap = 10.0f;
constexpr float kButtonHeight = 64.0f;
constexpr float kBarHeight = 26.0f;
constexpr float kIconSize = 46.0f;
constexpr UiFactory::TextLook kPartName{14, UiFactory::kLabel, TextAnchor::MiddleLeft, true};
// The part's name keeps kNameGap from the icon and stays inside the plank's painted border:
// kNamePadding from the button's right edge, half of it from the top and the bottom. A long
// name wraps onto two lines and then draws smaller.
constexpr float kNameGap = 8.0f;
constexpr float kNamePadding = 12.0f;
constexpr int kPartNameSmallest = 10;
constexpr Rect kHammerRect{876.0f, 478.0f, 270.0f, 76.0f};
constexpr Rect kCancelRect{916.0f, 562.0f, 190.0f, 56.0f};
constexpr Rect kGetRect{520.0f, 190.0f, 240.0f, 76.0f};

}  // namespace

void AnvilBuilder::Build(UiFactory& ui, GameManager& game, SelectMaterialPanel& panel,
                         UIWindow* resultWindow, ItemSlotManager* firstResult,
                         ItemSlotManager* secondResult) const {
  StationLayout layout(ui, game, texts_);
  Scene& scene = game.gameObject().scene();
  GameObject* view = layout.View(kStation);
  // Without the station's view nothing is made, not even the Hammer, and the shared panel gets no
  // handler from here.
  if (!view) return;

  auto* hammer = scene.CreateObject("Anvil")->AddComponent<Hammer>();
  hammer->gameManager = &game;
  hammer->selectMatPanel = &panel;
  hammer->touchPoint = values_.anvil.touchPoint;
  hammer->hammeringSpeedTime = values_.anvil.hammeringSpeedTime;
  hammer->afterImpact = values_.anvil.afterImpact;
  hammer->shake_CameraDur = values_.cameraShake.duration;
  hammer->shake_CameraStr = values_.cameraShake.strength;
  hammer->shake_CameraVib = values_.cameraShake.vibrato;
  hammer->shake_CameraRan = values_.cameraShake.randomness;
  hammer->resultPanel = resultWindow;
  hammer->resultSlot = {firstResult, secondResult};
  hammer->hitIron = layout.Prop(kStation, "anvil_hot_ingot");
  hammer->hammer = layout.Prop(kStation, "anvil_hammer");
  // The place in this list is the shape number that SelectType receives, so the order has to match
  // the shape buttons below.
  static constexpr std::array<const char*, ShapeTable::kShapes> kFormed = {
      "anvil_formed_0_blade", "anvil_formed_1_hilt", "anvil_formed_2_plate",
      "anvil_formed_3_rod",   "anvil_formed_4_head", "anvil_formed_5_rings"};
  for (std::size_t i = 0; i < kFormed.size(); ++i) {
    hammer->formedObj[i] = layout.Prop(kStation, kFormed[i]);
  }
  // The hammer swings down from its raised angle to lie flat on the iron.
  hammer->hammerSetRot = {0.0f, 0.0f, 0.0f};
  // The sparks are placed at the ingot, so they need that prop; without it sparkEffect is left
  // unset here.
  if (hammer->hitIron) {
    hammer->sparkEffect = layout.EffectAt(view, "SparkEffect", *hammer->hitIron, "sparks", 0.6f);
  }

  GameObject* controls = layout.Controls(kControls);
  hammer->hintText = layout.HintLine(controls);
  Button* anvilButton = layout.HitButton(kAnvilButton, controls, kAnvilRect);
  anvilButton->onClick.AddListener([hammer] { hammer->ReadyHammering(); });

  GameObject* shapes = ui.MakeObject("HammeringUI", controls, {0.0f, 0.0f, 1280.0f, 720.0f});
  hammer->UI = shapes;
  for (int shape = 0; shape < ShapeTable::kShapes; ++shape) {
    const auto i = static_cast<std::size_t>(shape);
    // Even shapes go to the left column and odd ones to the right. Shape 3 lands at left 836 + 180
    // = 1016 and top 178 + 98 = 276.
    const float left = kShapesLeft + static_cast<float>(shape % 2) * (kCellWidth + kCellGap);
    const float top = kShapesTop + static_cast<float>(shape / 2) * kCellHeight;
    Button* button =
        ui.MakeTextButton(ShapeButton(shape), shapes, {left, top, kCellWidth, kButtonHeight}, {},
                          [hammer, shape] { hammer->SelectType(shape); });
    GameObject* cell = &button->gameObject();
    // Reaches 4 beyond the button on each side and starts fully transparent. Neither the highlight
    // nor the icon is a raycast target, so they don't take clicks meant for the button.
    Image* highlight = ui.MakeSlicedImage("Highlight", cell,
                                          {-4.0f, -4.0f, kCellWidth + 8.0f, kButtonHeight + 8.0f},
                                          "art/ui/slot_selected", {14.0f, 14.0f, 14.0f, 14.0f});
    highlight->raycastTarget = false;
    highlight->color.a = 0.0f;
    Image* icon = ui.MakeImage(
        "PartIcon", cell, {10.0f, (kButtonHeight - kIconSize) * 0.5f, kIconSize, kIconSize}, {});
    icon->raycastTarget = false;
    icon->preserveAspect = true;
    // The name starts at 10 + 46 + 8 = 64, which leaves it 170 - 64 - 12 = 94 of width and 64 - 12
    // = 52 of height.
    const float nameLeft = 10.0f + kIconSize + kNameGap;
    Text* name = ui.MakeLabel("PartName", cell,
                              {nameLeft, kNamePadding * 0.5f, kCellWidth - nameLeft - kNamePadding,
                               kButtonHeight - kNamePadding},
                              kPartName);
    name->shrinkToFit = true;
    name->minFontSize = kPartNameSmallest;
    hammer->btn[i] = cell;
    hammer->btnImage[i] = highlight;
    hammer->partIcon[i] = icon;
    hammer->partName[i] = name;
    // The bar is a child of shapes and not of the cell, so switching a cell off does not hide its
    // bar.
    Slider* bar = ui.MakeBar(ShapeBar(shape), shapes,
                             {left, top + kButtonHeight + 2.0f, kCellWidth, kBarHeight},
                             "art/ui/bar_fill_progress");
    bar->SetRange(0.0f, values_.anvil.barMaximum);
    hammer->slider[i] = bar;
    cell->SetActive(false);
  }
  Button* hammerButton =
      ui.MakeTextButton(kHammerButton, shapes, kHammerRect, "Forge_Button_Hammer",
                        [hammer] { hammer->HammeringButton(); });
  hammer->hammer_Button = hammerButton;
  Button* cancel = ui.MakeTextButton(kCancelButton, shapes, kCancelRect, "Forge_Button_Cancel",
                                     [hammer] { hammer->CancelButton(); });
  hammer->cancelButton = &cancel->gameObject();
  shapes->SetActive(false);
  // Made under controls and not under shapes, so that it can show while the shapes are hidden.
  Button* get = ui.MakeTextButton(kGetButton, controls, kGetRect, "Forge_Button_Take",
                                  [hammer] { hammer->GetTheFormed(); });
  hammer->getButton = &get->gameObject();
  hammer->getButton->SetActive(false);

  // The panel is shared, so this adds a handler and removes none. Building twice with the same
  // panel would leave two anvil handlers on its button.
  if (panel.hammerButton) {
    if (auto* confirm = panel.hammerButton->GetComponent<Button>()) {
      confirm->onClick.AddListener([hammer] { hammer->SelectMaterialButton(); });
    }
  }

  hammer->station =
      layout.StationKeys("AnvilKeys", kStation, controls, {get, hammerButton, anvilButton});
}

}  // namespace anvil
