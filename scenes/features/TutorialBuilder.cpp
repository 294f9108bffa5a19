/*
 * Builds the tutorial's canvas with its manager, a veil over the screen, two pointing circles and
 * the text box, then connects them to the rest of the scene. The controls the tutorial points at
 * are looked up by object name, and the crafting stations get a callback that resumes the tutorial
 * at a given line. The builders that make those controls and stations must therefore have run
 * before. Whatever is not found is left as null or skipped without an error.
 */
#include "scenes/features/TutorialBuilder.h"

#include <array>
#include <string_view>

#include "adventure/AdventureManager.h"
#include "core/GameManager.h"
#include "crafting/Axe.h"
#include "crafting/Forge_Blow.h"
#include "crafting/Hammer.h"
#include "platform/math/Color.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/TutorialManager.h"
#include "scenes/CanvasOrder.h"
#include "scenes/UiFactory.h"
#include "scenes/features/AdventureBuilder.h"
#include "scenes/features/OrderBuilder.h"
#include "scenes/features/VendorBuilder.h"
#include "scenes/hud/HudBuilder.h"
#include "scenes/windows/QuestWindowBuilder.h"
#include "scenes/windows/SkillWindowBuilder.h"
#include "shop/OrderManager.h"

namespace anvil {

namespace {

constexpr float kScreenWidth = 1280.0f;
constexpr float kScreenHeight = 720.0f;
// A faint veil while the smith talks: the shop stays in view and takes no tap.
constexpr Color kVeilColor{0.0f, 0.0f, 0.0f, 0.22f};
// Inside the text box: the old smith on the left, his line beside him, the skip button on the
// box's top edge.
constexpr float kBoxBorder = 32.0f;
constexpr float kPortraitSize = 124.0f;
constexpr float kInset = 34.0f;  // inside the frame, on the parchment
constexpr float kTapHeight = 22.0f;
constexpr float kSkipWidth = 150.0f;
constexpr float kSkipHeight = 48.0f;
constexpr UiFactory::TextLook kLineLook{20, UiFactory::kInk, TextAnchor::UpperLeft, false};
constexpr UiFactory::TextLook kTapLook{
    16, {0.45f, 0.32f, 0.2f, 1.0f}, TextAnchor::LowerRight, false};
// The pointing hand stands below and right of its circle, its finger on the ring.
constexpr float kHandSize = 72.0f;

// The object of that name anywhere in the scene, shown or hidden.
GameObject* FindAnywhere(const GameObject& parent, std::string_view name) {
  // Goes depth first: a child is tested before its own descendants, and its whole branch before
  // the next sibling. With duplicate names the first in that order wins. The starting object
  // itself is not tested, and null means no match.
  for (const auto& child : parent.children()) {
    if (child->name == name) return child.get();
    if (GameObject* found = FindAnywhere(*child, name)) return found;
  }
  return nullptr;
}

}  // namespace

TutorialManager& TutorialBuilder::Build(UiFactory& ui, Scene& scene, GameManager& game) const {
  GameObject* canvas = ui.MakeCanvas(kCanvas, CanvasOrder::kTutorial, game.services.localization);
  auto* tutorial = canvas->AddComponent<TutorialManager>();
  tutorial->gameManager = &game;
  tutorial->textSpeed = values_.textSpeed;
  tutorial->startDelay = values_.startDelay;
  tutorial->boxGrowSeconds = values_.boxGrowSeconds;
  tutorial->pulseScale = values_.pulseScale;
  tutorial->pulseSeconds = values_.pulseSeconds;
  tutorial->tutorialCanvas = canvas;

  // The veil takes the tap that goes on while a line is said.
  Button* veil = ui.MakeButton(kVeil, canvas, {0.0f, 0.0f, kScreenWidth, kScreenHeight}, {}, {},
                               [tutorial] { tutorial->ShowTutorialText(); });
  // The four states share one colour and the glow is off, so the veil does not flicker when the
  // pointer passes over it or presses it.
  veil->normalColor = veil->highlightedColor = veil->pressedColor = veil->disabledColor =
      kVeilColor;
  veil->highlightedGlow = 0.0f;
  veil->gameObject().SetActive(false);
  tutorial->button_Parent = &veil->gameObject();

  tutorial->circle = MakeCircle(ui, canvas, kCircle);
  tutorial->circle_2 = MakeCircle(ui, canvas, kCircle2);
  // The screen points, as places in the circle's parent.
  GameObject* circle = tutorial->circle;
  // The circle itself serves as the converter: it is moved to each screen point, its resulting
  // local position is stored, and then it is put back to this place. The canvas must already have
  // its final position and scale, or the stored places would be off.
  const Vector3 rest = circle->transform.localPosition;
  for (const Vector2& point : values_.pointPositions) {
    circle->SetWorldPosition({point.x, point.y, 0.0f});
    // Stored in the order of pointPositions, so the index of a point is the same in both lists.
    tutorial->PointPosition.push_back(circle->transform.localPosition);
  }
  circle->transform.localPosition = rest;
  MakeBox(ui, canvas, *tutorial);
  // The controls are searched in the finished scene, so this belongs after the other builders'
  // work.
  SeatControls(scene, game, *tutorial);
  HearStations(scene, *tutorial);
  game.tutorialManager = tutorial;
  return *tutorial;
}

// Neither the ring nor the hand takes taps, so the control they point at can still be pressed
// through them. The circle is returned hidden.
GameObject* TutorialBuilder::MakeCircle(UiFactory& ui, GameObject* canvas, const char* name) const {
  const float size = values_.circleSize;
  Image* ring = ui.MakeImage(name, canvas, {0.0f, 0.0f, size, size}, "art/ui/tutorial_ring");
  ring->raycastTarget = false;
  GameObject* circle = &ring->gameObject();
  // The hand's corner sits at 62 percent of the ring's size. On a ring of 100 it would reach from
  // 62 to 134, which is 34 past the edge.
  ui.MakeImage("Hand", circle, {size * 0.62f, size * 0.62f, kHandSize, kHandSize},
               "art/ui/tutorial_hand")
      ->raycastTarget = false;
  circle->SetActive(false);
  return circle;
}

// The whole box is a button with the same action as the veil, so a tap on either calls
// ShowTutorialText.
void TutorialBuilder::MakeBox(UiFactory& ui, GameObject* canvas, TutorialManager& tutorial) const {
  const Vector2 size = values_.boxSize;
  Button* box =
      ui.MakeButton(kBox, canvas, {values_.lowBox.x, values_.lowBox.y, size.x, size.y},
                    "art/ui/dialog_box", {}, [&tutorial] { tutorial.ShowTutorialText(); });
  // Sliced drawing keeps the frame's corners in shape whatever box size the values give.
  if (auto* frame = box->gameObject().GetComponent<Image>()) {
    frame->type = Image::Type::Sliced;
    frame->border = {kBoxBorder, kBoxBorder, kBoxBorder, kBoxBorder};
  }
  box->highlightedGlow = 0.1f;
  GameObject* object = &box->gameObject();
  const float portraitTop = (size.y - kPortraitSize) * 0.5f;
  Image* portrait = ui.MakeImage("TutorialCharacter", object,
                                 {kInset - 8.0f, portraitTop, kPortraitSize, kPortraitSize},
                                 "art/ui/tutorial_mentor");
  portrait->raycastTarget = false;
  tutorial.character = &portrait->gameObject();
  // The text begins at 34 + 124 + 6 = 164 and stops 34 before the box's right edge, so a box 700
  // wide leaves 502 for the line.
  const float textLeft = kInset + kPortraitSize + 6.0f;
  const float textWidth = size.x - textLeft - kInset;
  Text* line = ui.MakeLabel(kText, object,
                            {textLeft, kInset - 6.0f, textWidth, size.y - 2 * kInset - kTapHeight},
                            kLineLook);
  line->wrap = true;
  // A long translation is written smaller rather than cut off at the box's foot.
  line->shrinkToFit = true;
  // The lower limit for shrinking, starting from the normal size of 20.
  line->minFontSize = 15;
  tutorial.tutorial_Text = line;
  ui.MakeLabel("TutorialTap", object,
               {textLeft, size.y - kInset - kTapHeight + 4.0f, textWidth, kTapHeight}, kTapLook,
               "Tut_Tap");
  // The same object is also stored as tutorial_TextBox below, so switching either one off hides
  // the box with its text and skip buttons.
  tutorial.button_Confirm = object;

  // The skip buttons sit on the box's top edge, at its right.
  const Rect skip{size.x - kSkipWidth - kInset, -kSkipHeight * 0.5f, kSkipWidth, kSkipHeight};
  Button* skipBasic = ui.MakeTextButton(kSkipBasic, object, skip, "Tut_Skip",
                                        [&tutorial] { tutorial.SkipButton_Basic(); });
  Button* skipForge = ui.MakeTextButton(kSkipForge, object, skip, "Tut_Skip",
                                        [&tutorial] { tutorial.SkipButton_Forge(); });
  // The order matters: index 0 is the basic skip and index 1 the forge skip.
  tutorial.button_Skip = {&skipBasic->gameObject(), &skipForge->gameObject()};
  for (GameObject* button : tutorial.button_Skip) button->SetActive(false);
  object->SetActive(false);
  tutorial.tutorial_TextBox = object;

  // Where the box stands for each line: low on the left, or high on the right.
  const Vector3 low{values_.lowBox.x + size.x * 0.5f, values_.lowBox.y + size.y * 0.5f, 0.0f};
  const Vector3 high{values_.highBox.x + size.x * 0.5f, values_.highBox.y + size.y * 0.5f, 0.0f};
  // Each line starts with the low place, and the listed ones are then overwritten. The numbers
  // index the list directly, so they must lie between 0 and kLineCount - 1.
  tutorial.boxPlace.assign(TutorialManager::kLineCount, low);
  for (const int lineNumber : values_.highBoxLines) {
    tutorial.boxPlace[static_cast<std::size_t>(lineNumber)] = high;
  }
}

// Fills the control list by the manager's own indexes, so the sequence of lines here does not
// matter. A name that is not found leaves null in its place. The customer buttons come from the
// game manager instead of a search.
void TutorialBuilder::SeatControls(Scene& scene, GameManager& game, TutorialManager& tutorial) {
  auto& controls = tutorial.buttons;
  const auto named = [&scene](const char* name) { return FindAnywhere(scene.root(), name); };
  controls[TutorialManager::kHome] = named(HudBuilder::kHomeButton);
  controls[TutorialManager::kRight] = named(HudBuilder::kRightButton);
  controls[TutorialManager::kInventory] = named(HudBuilder::kInventoryButton);
  controls[TutorialManager::kVendor] = named(VendorBuilder::kShopButton);
  controls[TutorialManager::kExpedition] = named(AdventureBuilder::kAdventureButton);
  controls[TutorialManager::kLeft] = named(HudBuilder::kLeftButton);
  controls[TutorialManager::kCustomerLeft] = game.customerButton[0];
  controls[TutorialManager::kCustomerRight] = game.customerButton[1];
  controls[TutorialManager::kOrderRight] = named(OrderBuilder::kRightDisplay);
  controls[TutorialManager::kSkills] = named(SkillWindowBuilder::kOpenButton);
  controls[TutorialManager::kQuests] = named(QuestWindowBuilder::kOpenButton);
  controls[TutorialManager::kRefuse] = named(OrderBuilder::kRefuseButton);
  controls[TutorialManager::kHaggle] = named(OrderBuilder::kHaggleButton);
  controls[TutorialManager::kOrderLeft] = named(OrderBuilder::kLeftDisplay);
}

// Each station gets its own copy of the callback, which refers to the tutorial manager, so the
// manager must outlive the stations. One station of each kind is connected, and a kind that is
// absent is skipped.
void TutorialBuilder::HearStations(Scene& scene, TutorialManager& tutorial) {
  const auto resume = [&tutorial](int line) { tutorial.Resume(line); };
  if (auto* furnace = scene.root().GetComponentInChildren<Forge_Blow>(true)) {
    furnace->tutorial.reached = resume;
  }
  if (auto* hammer = scene.root().GetComponentInChildren<Hammer>(true)) {
    hammer->tutorial.reached = resume;
  }
  if (auto* axe = scene.root().GetComponentInChildren<Axe>(true)) axe->tutorial.reached = resume;
}

}  // namespace anvil
