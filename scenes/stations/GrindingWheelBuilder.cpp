/*
 * Sets up the sharpening game at the grinding station. Build finds the station and hands it to
 * BuildAt, which creates the Grinding component, fills in its tuning values and then builds the
 * interface that drives it. Buttons call SpinGrind to start or stop and PushButton for a stroke,
 * while Grinding holds pointers to the texts, slider and objects it updates. The rating limits go
 * both to Grinding and to the painted zones, so what the player sees and what is rated come from
 * the same numbers.
 */
#include "scenes/stations/GrindingWheelBuilder.h"

#include <spdlog/spdlog.h>

#include "core/GameManager.h"
#include "crafting/Grinding.h"
#include "crafting/StationControls.h"
#include "platform/animation/ParticleHandle.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/KeyShortcut.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "scenes/CanvasOrder.h"
#include "scenes/UiFactory.h"
#include "scenes/stations/ShopFloorBuilder.h"
#include "scenes/stations/StationLayout.h"

namespace anvil {

namespace {

// Behind the HUD, so the station's controls never cover its arrows.
constexpr int kCanvasOrder = CanvasOrder::kHud - 1;
// Where the painted blade meets the stone, in the station's 1280x720 view.
constexpr Vector2 kSparkOrigin{790.0f, 430.0f};

// The hint line under the purse, the rating word over the wheel.
// Under the purse and the level bars, wide enough for the longest language in two lines.
constexpr Rect kHintRect{160.0f, 104.0f, 960.0f, 64.0f};
constexpr Image::SliceBorder kHintBorder{24.0f, 20.0f, 24.0f, 20.0f};
constexpr Rect kRatingRect{440.0f, 176.0f, 400.0f, 64.0f};
// The controls above the home button: stop, the strokes left, the bar and the grind button;
// the start button alone in the middle while the wheel stands.
constexpr Rect kStartRect{540.0f, 556.0f, 200.0f, 64.0f};
// The four controls form one row centred on y = 588: stop ends at 270, the strokes span 282 to
// 402, the bar 414 to 866, and the grind button begins at 880. Changing a width means moving its
// neighbours.
constexpr Rect kStopRect{120.0f, 556.0f, 150.0f, 64.0f};
constexpr Rect kStrokesRect{282.0f, 548.0f, 120.0f, 80.0f};
constexpr Rect kBarRect{414.0f, 566.0f, 452.0f, 44.0f};
constexpr Rect kGrindRect{880.0f, 556.0f, 180.0f, 64.0f};
constexpr float kBarInset = 8.0f;
constexpr Image::SliceBorder kBarBorder{16.0f, 16.0f, 16.0f, 16.0f};
constexpr float kMarkerWidth = 24.0f;
// The marker is taller than the track it runs on, so it stays visible against the coloured zones.
constexpr float kMarkerHeight = 60.0f;

// A zone of the bar between two marker values, painted in its rating's colour.
void PaintZone(UiFactory& ui, GameObject* track, const char* name, float from, float to,
               Color color, float width, float height) {
  // The colour arrives by value, so the lower alpha affects the painted zone and leaves the rating
  // colours held by Grinding untouched.
  color.a = 0.85f;
  Image* zone =
      ui.MakeImage(name, track, {from * width, 0.0f, (to - from) * width, height}, {}, color);
  // Limits are fractions of the track, with from no greater than to. On a 436-wide track, 0.4 to
  // 0.6 gives a zone that starts at 174.4 and is 87.2 wide.
  zone->raycastTarget = false;
}

}  // namespace

void GrindingWheelBuilder::Build(UiFactory& ui, const ShopFloorBuilder::Built& floor,
                                 GameManager& game) const {
  GameObject* station = floor.Station(kStation);
  // The check happens here because BuildAt uses the station straight away to reach its scene.
  if (!station) {
    spdlog::warn("the shop floor has no grinding station; the grinding wheel is left out");
    return;
  }
  BuildAt(ui, station, game);
}

void GrindingWheelBuilder::BuildAt(UiFactory& ui, GameObject* station, GameManager& game) const {
  Scene& scene = station->scene();
  auto* grinding = scene.CreateObject("Grinding")->AddComponent<Grinding>();
  // The wheel is found by its prop name, so the shop floor must have placed it before this runs.
  grinding->grind = station->FindChild("Prop_grinding_wheel");
  grinding->audio = game.services.audio;
  grinding->sliderMoveTime = values_.sliderMoveTime;
  grinding->hitPoint_Num = values_.strokes;
  // The order matters: minimum and maximum for excellent, then good, then not bad. There is no
  // pair for bad, which is what remains outside the other ranges.
  grinding->hitPoint = {values_.excellentMin, values_.excellentMax, values_.goodMin,
                        values_.goodMax,      values_.notBadMin,    values_.notBadMax};
  grinding->excellentColor = values_.excellentColor;
  grinding->goodColor = values_.goodColor;
  grinding->notBadColor = values_.notBadColor;
  grinding->badColor = values_.badColor;

  GameObject* sparks = scene.CreateObject(kSparks, station);
  // The origin is measured from the view's top left corner, but local positions count from its
  // centre. In a 1280x720 view, 790 and 430 become 150 and 70.
  sparks->transform.localPosition = {kSparkOrigin.x - ShopFloorBuilder::kStationWidth * 0.5f,
                                     kSparkOrigin.y - ShopFloorBuilder::kStationHeight * 0.5f,
                                     0.0f};
  grinding->sparkEffect = sparks->AddComponent<ParticleHandle>("fx_spark_streak", 0.6f);

  const StationLayout layout(ui, game, localization_);
  GameObject* panel =
      layout.Controls("GrindingControls", ui.MakeCanvas(kCanvas, kCanvasOrder, localization_));
  // SpinGrind serves both the start and the stop button, so it switches between the two states.
  // The isSpinning check keeps leaving the station from starting a wheel that stands still.
  layout.KeysAtRest("GrindingKeys", kStation, panel)->onLeave.AddListener([grinding] {
    if (grinding->isSpinning) grinding->SpinGrind();
  });

  Image* hintBack =
      ui.MakeSlicedImage("GrindHintPanel", panel, kHintRect, "art/ui/money_panel", kHintBorder);
  hintBack->raycastTarget = false;
  // The text is inset by 16 on both sides, leaving 928 of the panel's 960, so that it keeps off
  // the frame.
  grinding->hintText = ui.MakeLabel(
      kHint, &hintBack->gameObject(), {16.0f, 0.0f, kHintRect.width - 32.0f, kHintRect.height},
      {20, UiFactory::kLabel, TextAnchor::MiddleCenter, false}, Grinding::kHintStart);
  // No text is given here, so the rating word has nothing to show until Grinding fills it.
  grinding->hitGradeText = ui.MakeLabel(kRatingWord, panel, kRatingRect,
                                        {48, Color::White(), TextAnchor::MiddleCenter, true});

  // The start and grind buttons both get the Space key. They must not be active together, or one
  // press would be meant for two buttons.
  const auto onSpace = [](Button* button) {
    button->gameObject().AddComponent<KeyShortcut>()->key = KeyCode::Space;
  };
  Button* start = ui.MakeTextButton(kStartButton, panel, kStartRect, "Bench_GrindStart",
                                    [grinding] { grinding->SpinGrind(); });
  onSpace(start);
  grinding->startButton = &start->gameObject();
  grinding->stopButton =
      &ui.MakeTextButton(kStopButton, panel, kStopRect, "Bench_GrindStop", [grinding] {
           // This is the same call as the start button's; the wheel's current state decides what
           // it does.
           grinding->SpinGrind();
         })->gameObject();

  // Shown while the wheel turns.
  GameObject* controls = ui.MakeObject("GrindCanvas", panel, {0.0f, 0.0f, 1280.0f, 720.0f});
  // The group covers the full 1280x720 view from its corner, so its children can use the same
  // coordinates as the panel, and one SetActive call shows or hides them together.
  grinding->grind_Canvas = controls;
  Image* strokesBack = ui.MakeSlicedImage("GrindStrokesPanel", controls, kStrokesRect,
                                          "art/ui/money_panel", kHintBorder);
  strokesBack->raycastTarget = false;
  ui.MakeLabel("GrindStrokesLabel", &strokesBack->gameObject(),
               {4.0f, 6.0f, kStrokesRect.width - 8.0f, 26.0f},
               {16, UiFactory::kLabel, TextAnchor::MiddleCenter, false}, "Bench_GrindStrokes");
  // The number takes the lower part of the 80-high panel, from 32 to 72, right below its caption,
  // which ends at 32.
  grinding->hitPoint_Text = ui.MakeLabel(kStrokes, &strokesBack->gameObject(),
                                         {4.0f, 32.0f, kStrokesRect.width - 8.0f, 40.0f},
                                         {30, UiFactory::kLabel, TextAnchor::MiddleCenter, true});

  // The bar: its frame, the rating zones painted from the outside in, and the marker. It only
  // shows the marker: a press or a drag on it changes nothing.
  GameObject* bar = ui.MakeObject(kBar, controls, kBarRect);
  Image* frame = ui.MakeSlicedImage("Frame", bar, {0.0f, 0.0f, kBarRect.width, kBarRect.height},
                                    "art/ui/bar_frame", kBarBorder);
  frame->raycastTarget = false;
  // The inset is taken off at both ends: 452 becomes 436 and the height 44 becomes 28. Zones and
  // marker are measured against this inner track rather than the frame.
  const float width = kBarRect.width - 2 * kBarInset;
  const float height = kBarRect.height - 2 * kBarInset;
  GameObject* track = ui.MakeObject("Track", bar, {kBarInset, kBarInset, width, height});
  // Later zones are drawn over earlier ones, so this order has to stay. Bad fills the whole track
  // first, and the narrower ranges then cover its middle; painted last, it would hide them.
  PaintZone(ui, track, "ZoneBad", 0.0f, 1.0f, values_.badColor, width, height);
  PaintZone(ui, track, "ZoneNotBad", values_.notBadMin, values_.notBadMax, values_.notBadColor,
            width, height);
  PaintZone(ui, track, "ZoneGood", values_.goodMin, values_.goodMax, values_.goodColor, width,
            height);
  PaintZone(ui, track, "ZoneExcellent", values_.excellentMin, values_.excellentMax,
            values_.excellentColor, width, height);
  // At value 0 the marker's centre lies on the track's left edge, hence the x of -12. Its y is (28
  // - 60) / 2 = -16, so it stands out equally above and below.
  Image* marker = ui.MakeImage(
      "Marker", track,
      {-kMarkerWidth * 0.5f, (height - kMarkerHeight) * 0.5f, kMarkerWidth, kMarkerHeight},
      "art/ui/timing_marker");
  marker->raycastTarget = false;
  auto* slider = bar->AddComponent<Slider>();
  // The slider moves its handle along the inner track, so a value of 0.5 points at the same place
  // as a zone limit of 0.5.
  slider->track = track;
  slider->handle = &marker->gameObject();
  slider->interactable = false;
  slider->SetValueWithoutNotify(0.0f);
  grinding->sharpSlider = slider;

  Button* grind = ui.MakeTextButton(kGrindButton, controls, kGrindRect, "Bench_Grind",
                                    [grinding] { grinding->PushButton(); });
  onSpace(grind);
  grinding->grind_Button = &grind->gameObject();
  // The group is hidden last, matching a wheel that stands still at the start; Grinding holds it
  // as grind_Canvas.
  controls->SetActive(false);
}

}  // namespace anvil
