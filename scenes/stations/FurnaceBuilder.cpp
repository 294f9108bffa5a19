/*
 * Assembles the furnace station by connecting painted props, two game parts, clickable areas and a
 * heat bar. Build first looks up the station's view and props, then puts Forge_Blow and Forge_Pot
 * on one new object and lets each point at the other. The tuning values and props go into these
 * two parts, and the buttons and the shared panel's melt button call back into them. Effects hang
 * under the station's view, while the buttons and the bar sit under the controls object. Optional
 * props are checked one by one, so a missing picture costs its effect or animation and the wiring
 * goes on.
 */
#include "scenes/stations/FurnaceBuilder.h"

#include "core/GameManager.h"
#include "crafting/Forge_Blow.h"
#include "crafting/Forge_Pot.h"
#include "crafting/SelectMaterialPanel.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ParticleHandle.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "scenes/stations/ShopFloorBuilder.h"
#include "scenes/stations/StationLayout.h"

namespace anvil {

namespace {

// The heat bar right of the hood, above the bellows.
constexpr Rect kHeatBarRect{820.0f, 250.0f, 400.0f, 78.0f};
// The slider starts below the 28-high label and ends at 70, which leaves room inside the 78-high
// bar for the hold line to stick out.
constexpr Rect kHeatSliderRect{0.0f, 30.0f, 400.0f, 40.0f};
constexpr UiFactory::TextLook kBarLabel{20, UiFactory::kLabel, TextAnchor::MiddleLeft, true};
constexpr Color kLineColor{1.0f, 0.95f, 0.6f, 1.0f};
constexpr Color kLabelBack{0.1f, 0.06f, 0.03f, 0.6f};
// Where the molten metal stands when it has risen, in the furnace's picture.
constexpr float kMoltenY = 452.0f;
// The marker stands over the mould while the poured metal waits there.
constexpr Vector3 kSignOverMould{265.0f - 640.0f, 505.0f - 360.0f, 0.0f};

}  // namespace

void FurnaceBuilder::Build(UiFactory& ui, GameManager& game, SelectMaterialPanel& panel) const {
  StationLayout layout(ui, game, texts_);
  Scene& scene = game.gameObject().scene();
  GameObject* view = layout.View(kStation);
  // Without a view nothing is created and the melt button gets no listener, so the panel stays as
  // it was.
  if (!view) return;
  GameObject* fire = layout.Prop(kStation, "furnace_fire");
  GameObject* pot = layout.Prop(kStation, "furnace_crucible");
  GameObject* liquid = layout.Prop(kStation, "furnace_molten_metal");
  GameObject* bellows = layout.Prop(kStation, "furnace_bellows_open");
  GameObject* mould = layout.Prop(kStation, "furnace_mould_filled");
  GameObject* sign = layout.Prop(kStation, "hint_arrow");

  GameObject* furnace = scene.CreateObject("Furnace");
  auto* blow = furnace->AddComponent<Forge_Blow>();
  // Both parts must exist before they are linked, since each stores a plain pointer to the other.
  auto* potPart = furnace->AddComponent<Forge_Pot>();
  blow->_Pot = potPart;
  potPart->_Blow = blow;
  blow->gameManager = &game;
  blow->selectMatPanel = &panel;
  blow->touchPoint = values_.furnace.touchPoint;
  blow->dropPoint = values_.furnace.dropPoint;
  blow->limitSlideValue = values_.furnace.limitSlideValue;
  blow->coolingInterval = values_.furnace.coolingInterval;
  blow->riseDuration = values_.furnace.riseDuration;
  potPart->blinkInterval = values_.furnace.blinkInterval;
  potPart->pourDelay = values_.furnace.pourDelay;
  blow->fireImage = fire;
  blow->liquid = liquid;
  if (liquid) {
    blow->liquidTransPos = liquid->transform.localPosition;
    // The raised position keeps the prop's own x and z and replaces y. Subtracting half the
    // station's height turns a y counted from the picture's top into one counted from its centre:
    // with a height of 720, 452 becomes 92.
    blow->liquidTransPos.y = kMoltenY - ShopFloorBuilder::kStationHeight * 0.5f;
  }
  if (bellows) {
    blow->blowAnim = bellows->AddComponent<Animator>();
    blow->bellows = bellows->GetComponent<SpriteRenderer>();
    blow->bellowsPressed = "art/props/furnace_bellows_pressed";
  }
  potPart->meltedIron = mould;
  if (sign) {
    sign->transform.localPosition = kSignOverMould;
    potPart->buttonSign = sign;
  }

  // The fire's flames grow with the heat; smoke rises from the pot when it pours.
  if (fire) {
    GameObject* flames = scene.CreateObject("FireEffect", view);
    // The local position is copied as it stands, so it lands on the fire only while both objects
    // hang under the same view.
    flames->transform.localPosition = fire->transform.localPosition;
    flames->transform.size = {160.0f, 120.0f};
    // Zero scale keeps the flames invisible until the scale is raised through fireEffect.
    flames->transform.localScale = {0.0f, 0.0f, 0.0f};
    blow->fireEffect = flames->AddComponent<ParticleHandle>("fire", 1.0f, true);
  }
  if (pot) {
    GameObject* smoke = scene.CreateObject("SmokeEffect", view);
    smoke->transform.localPosition = pot->transform.localPosition;
    smoke->transform.size = {140.0f, 140.0f};
    potPart->smokeEffect = smoke->AddComponent<ParticleHandle>("smoke", 1.2f);
  }

  // The controls at the station: buttons over the painted pot, bellows and mould.
  GameObject* controls = layout.Controls(kControls);
  blow->hintText = layout.HintLine(controls);
  // The fallback rectangles make sure that each button exists even when its prop is missing; the
  // code below uses the three buttons without a null check.
  const Rect potRect = pot ? StationLayout::ScreenRect(*pot) : Rect{485, 370, 150, 150};
  const Rect bellowsRect = bellows ? StationLayout::ScreenRect(*bellows) : Rect{800, 432, 260, 170};
  const Rect mouldRect = mould ? StationLayout::ScreenRect(*mould) : Rect{155, 506, 220, 90};
  Button* potButton = layout.HitButton(kPotButton, controls, potRect);
  // The listeners hold copies of the raw part pointers, so the furnace object has to live as long
  // as the buttons can be pressed.
  potButton->onClick.AddListener([potPart] { potPart->PourMeltedIron(); });
  Button* bellowsButton = layout.HitButton(kBellowsButton, controls, bellowsRect);
  bellowsButton->onClick.AddListener([blow] { blow->Blow(); });
  Button* mouldButton = layout.HitButton(kMeltedIronButton, controls, mouldRect);
  mouldButton->onClick.AddListener([blow] { blow->GetIngotButton(); });
  // The mould button starts locked. Forge_Pot gets a pointer to it below, while its click goes to
  // Forge_Blow.
  mouldButton->interactable = false;
  // The two parts share these buttons: the bellows button and the pot button are each known to
  // both, so a change to either one's state is seen from both sides.
  blow->thisButton = bellowsButton;
  blow->forgePotButton = potButton;
  potPart->thisButton = potButton;
  potPart->blowButton = bellowsButton;
  potPart->meltedIronButton = mouldButton;

  // The heat bar and the line at which the fire holds its heat.
  GameObject* bar = ui.MakeObject(kHeatBar, controls, kHeatBarRect);
  Image* labelBack = ui.MakeImage("LabelBack", bar, {0.0f, 0.0f, 150.0f, 28.0f}, {}, kLabelBack);
  labelBack->raycastTarget = false;
  ui.MakeLabel("Label", &labelBack->gameObject(), {10.0f, 0.0f, 140.0f, 28.0f}, kBarLabel,
               "Forge_Heat");
  Slider* heat = ui.MakeBar(kHeatSlider, bar, kHeatSliderRect, "art/ui/bar_fill_heat");
  // With a range of 0 to 1, a slider value is also a fraction of the bar's width, which the hold
  // line relies on.
  heat->SetRange(0.0f, 1.0f);
  // A limit of 0.5 gives lineX = 200. The 4-wide line then starts at 198, so its middle marks the
  // limit, and it reaches 6 beyond the 40-high slider above and below.
  const float lineX = kHeatSliderRect.width * values_.furnace.limitSlideValue;
  ui.MakeImage("HoldLine", &heat->gameObject(), {lineX - 2.0f, -6.0f, 4.0f, 52.0f}, {}, kLineColor)
      ->raycastTarget = false;
  // The bar starts hidden; Forge_Blow keeps it together with its slider.
  bar->SetActive(false);
  blow->bar = bar;
  blow->slider = heat;

  // The melt button of the shared panel.
  if (panel.meltButton) {
    if (auto* melt = panel.meltButton->GetComponent<Button>()) {
      // The listener is added to those the panel's button already has. Running Build twice on the
      // same panel would therefore make one click call MeltButton on two furnaces.
      melt->onClick.AddListener([blow] { blow->MeltButton(); });
    }
  }

  // The three buttons have to exist by now, as they are handed over in a list; keep its order when
  // you change it.
  blow->station = layout.StationKeys("FurnaceKeys", kStation, controls,
                                     {bellowsButton, potButton, mouldButton});
}

}  // namespace anvil
