/*
 * Puts together the visitor scenes and wires them to an EventDialogManager, which sits on an
 * object of its own under the HUD. Build copies the tuning values in first, then makes the
 * dialogue on a separate canvas and the waiting display on the HUD, handing the manager pointers
 * to the widgets it will fill and switch. Control comes back through callbacks: the answer buttons
 * and the toggles call the manager's methods. The dialogue, the request list and the waiting
 * display all end their build switched off, so nothing of them shows until something turns them
 * on.
 */
#include "scenes/features/VisitorBuilder.h"

#include <array>
#include <string>

#include "core/GameManager.h"
#include "items/ItemSlotManager.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/KeyShortcut.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "scenes/CanvasOrder.h"
#include "scenes/UiFactory.h"
#include "visitors/EventDialogManager.h"

namespace anvil {

namespace {

constexpr Image::SliceBorder kBoxBorder{32.0f, 32.0f, 32.0f, 32.0f};
constexpr Image::SliceBorder kPanelBorder{28.0f, 28.0f, 28.0f, 28.0f};
constexpr Image::SliceBorder kTagBorder{12.0f, 12.0f, 12.0f, 12.0f};
// The wide borders are the plate's ends: 40 + 40 would not fit its height of 52, while 12 + 12
// leaves 28 of it to stretch.
constexpr Image::SliceBorder kPlateBorder{40.0f, 12.0f, 40.0f, 12.0f};

constexpr UiFactory::TextLook kLineLook{24, UiFactory::kInk, TextAnchor::UpperLeft, false};
constexpr UiFactory::TextLook kNameLook{24, UiFactory::kInk, TextAnchor::MiddleCenter, true};
constexpr UiFactory::TextLook kCaptionLook{20, UiFactory::kInk, TextAnchor::MiddleCenter, true};
constexpr UiFactory::TextLook kAmountLook{20, UiFactory::kInk, TextAnchor::MiddleCenter, true};
constexpr UiFactory::TextLook kTagName{17, UiFactory::kLabel, TextAnchor::MiddleLeft, true};
constexpr UiFactory::TextLook kTagAmount{17, UiFactory::kLabel, TextAnchor::MiddleRight, true};
constexpr UiFactory::TextLook kWaitingLook{18, UiFactory::kLabel, TextAnchor::MiddleLeft, true};

// The dialogue: the box along the bottom of the screen, the visitor standing at its left
// behind it, the name plate on its top edge and the buttons in its bottom right corner.
constexpr Rect kBoxRect{80.0f, 470.0f, 1120.0f, 226.0f};
// The picture ends at 112 + 450 = 562 and the box begins at 470, so the lowest 92 pixels of the
// visitor are hidden behind the box.
constexpr Rect kPictureRect{110.0f, 112.0f, 240.0f, 450.0f};
// Half of the height of 52 lies above the box, which centres the plate on the box's top edge.
constexpr Rect kPlateRect{290.0f, -26.0f, 270.0f, 52.0f};  // in the box
// The line ends at 44 + 108 = 152, just above the buttons at 158; a taller line would run under
// them.
constexpr Rect kLineRect{44.0f, 44.0f, 1032.0f, 108.0f};   // in the box
constexpr float kButtonWidth = 190.0f;
constexpr float kButtonHeight = 52.0f;
constexpr float kButtonTop = 158.0f;  // in the box
// 1120 is the width of kBoxRect written out, so the two have to change together. The right button
// lands at 900 and the left one at 694, with 16 between them.
constexpr float kRightButtonX = 1120.0f - 30.0f - kButtonWidth;
constexpr float kLeftButtonX = kRightButtonX - 16.0f - kButtonWidth;

// The request and the reward stand above the box on the right.
constexpr Rect kPanelRect{700.0f, 244.0f, 480.0f, 216.0f};
constexpr float kPanelSlot = 84.0f;

// The waiting display, bottom left on the HUD, clear of the station arrows.
constexpr Rect kWaitingRect{110.0f, 608.0f, 96.0f, 96.0f};
// This rect and the caption's are in HUD pixels; BuildWaiting subtracts the corner of
// kWaitingRect, because both become children of the frame.
constexpr Rect kWaitingBarRect{214.0f, 648.0f, 250.0f, 30.0f};
constexpr Rect kWaitingCaptionRect{214.0f, 612.0f, 250.0f, 32.0f};
constexpr float kListItemSize = 80.0f;
constexpr float kTagWidth = 300.0f;
constexpr float kTagHeight = 54.0f;

// The position in this array is the visitor's index in both picture lists handed to the manager,
// so the order is part of the contract. Each entry needs a name: a null one would be turned into a
// std::string by the path helpers below.
constexpr std::array<const char*, kConversationNPCs> kCharacters = {
    "visitor_goblin", "visitor_dwarf", "visitor_woman", "visitor_sorcerer"};

// The name is used for the folder and the file: "visitor_goblin" gives
// "art/characters/visitor_goblin/visitor_goblin_idle".
std::string Figure(const char* character) {
  return std::string("art/characters/") + character + "/" + character + "_idle";
}
std::string Portrait(const char* character) {
  return std::string("art/characters/") + character + "/" + character + "_portrait";
}

}  // namespace

EventDialogManager& VisitorBuilder::Build(UiFactory& ui, GameObject* hud, GameManager& game) const {
  // The manager is kept off the dialogue and the waiting display, since both are switched off when
  // built and a component on them would go inactive with them.
  auto* visitors = ui.MakeObject("EventDialogManager", hud, {0.0f, 0.0f, 0.0f, 0.0f})
                       ->AddComponent<EventDialogManager>();
  visitors->gameManager = &game;
  visitors->questLevel_Goblin = values_.questLevel_Goblin;
  visitors->questLevel_Dwarf = values_.questLevel_Dwarf;
  visitors->questLevel_Woman = values_.questLevel_Woman;
  visitors->questLevel_Sorcerer = values_.questLevel_Sorcerer;
  visitors->minute = values_.minute;
  visitors->rewardPercent = values_.rewardPercent;
  visitors->randomLimitLevel = values_.randomLimitLevel;
  visitors->randomItemAmount = values_.randomItemAmount;
  visitors->randomIntervalMinute = values_.randomIntervalMinute;
  visitors->textSpeed = values_.textSpeed;
  visitors->timer_MaxColor = values_.timerMaxColor;
  visitors->timer_MinColor = values_.timerMinColor;
  visitors->introSeconds = values_.introSeconds;
  visitors->returnDelay = values_.returnDelay;
  visitors->pollSeconds = values_.pollSeconds;
  visitors->requestItemStep = values_.requestItemStep;
  visitors->requestListSeconds = values_.requestListSeconds;
  visitors->nameTagDelayStep = values_.nameTagDelayStep;
  visitors->nameTagSeconds = values_.nameTagSeconds;

  GameObject* canvas = ui.MakeCanvas(kCanvas, CanvasOrder::kVisitors, localization_);
  BuildDialogue(ui, canvas, *visitors);
  BuildWaiting(ui, hud, *visitors);
  // Set after both build steps, so whoever reaches the manager through the game finds its widgets
  // already in place.
  game.eventDialogManager = visitors;
  return *visitors;
}

// Order matters here: the picture is made before the box so that the box covers its feet, and each
// part hangs on the veil so that one switch shows or hides the whole dialogue.
void VisitorBuilder::BuildDialogue(UiFactory& ui, GameObject* canvas,
                                   EventDialogManager& visitors) const {
  // The veil takes every click meant for the shop behind it.
  Image* veil = ui.MakeImage(kOverlay, canvas, {0.0f, 0.0f, 1280.0f, 720.0f}, {}, UiFactory::kDim);
  // The visitor, the box and the panels stand on the veil and go with it.
  GameObject* dialogue = &veil->gameObject();
  Image* picture = ui.MakeImage(kPicture, dialogue, kPictureRect, Figure(kCharacters[0]));
  picture->preserveAspect = true;
  // A click on the picture passes through to the veil, which takes it.
  picture->raycastTarget = false;
  visitors.characterImage = picture;
  for (std::size_t i = 0; i < kCharacters.size(); ++i) {
    // These are resource paths, not loaded images; the manager picks one by visitor index for the
    // single picture above.
    visitors.characterImages[i] = Figure(kCharacters[i]);
  }

  Image* box = ui.MakeSlicedImage(kBox, dialogue, kBoxRect, "art/ui/dialog_box", kBoxBorder);
  GameObject* boxObject = &box->gameObject();
  Image* plate =
      ui.MakeSlicedImage("NamePlate", boxObject, kPlateRect, "art/ui/window_header", kPlateBorder);
  plate->raycastTarget = false;
  visitors.characterName =
      ui.MakeLabel(kName, &plate->gameObject(), {24.0f, 6.0f, kPlateRect.width - 48.0f, 40.0f},
                   kNameLook, "Unknown");
  Text* line = ui.MakeLabel(kLine, boxObject, kLineRect, kLineLook);
  line->wrap = true;
  visitors.dialogText = line;

  // The caller chooses only name, column, caption and action; row and size are the same for all
  // the answer buttons.
  const auto button = [&](const char* name, float x, const char* key, auto onClick) {
    Button* made = ui.MakeTextButton(name, boxObject, {x, kButtonTop, kButtonWidth, kButtonHeight},
                                     key, onClick);
    return &made->gameObject();
  };
  // The callbacks keep a copy of this pointer after the function returns, so the manager has to
  // live as long as the buttons.
  EventDialogManager* manager = &visitors;
  // The index is what the manager knows a button by: 0 next, 1 accept, 2 refuse, 3 deliver, 4
  // decline. Buttons 1 and 3 share the left place, and 0, 2 and 4 the right one, so at most one of
  // each group may be active at a time.
  visitors.buttons[0] =
      button(kNext, kRightButtonX, "UI_Visitor_Next", [manager] { manager->NextConversation(); });
  visitors.buttons[0]->AddComponent<KeyShortcut>()->key = KeyCode::Space;
  visitors.buttons[1] =
      button(kAccept, kLeftButtonX, "UI_Visitor_Accept", [manager] { manager->AcceptRequest(); });
  visitors.buttons[2] =
      button(kRefuse, kRightButtonX, "UI_Visitor_Refuse", [manager] { manager->RefusalRequest(); });
  visitors.buttons[3] =
      button(kDeliver, kLeftButtonX, "UI_Visitor_Deliver", [manager] { manager->DealRequest(); });
  // Calls the same method as refuse, without an argument, so the method is not told which of the
  // two was pressed.
  visitors.buttons[4] = button(kDecline, kRightButtonX, "UI_Visitor_Decline",
                               [manager] { manager->RefusalRequest(); });
  // Starts at 1, so the next button is the one left on for the first line.
  for (std::size_t i = 1; i < visitors.buttons.size(); ++i) visitors.buttons[i]->SetActive(false);

  // The request: what the visitor asks for, each item with its pieces.
  Image* request =
      ui.MakeSlicedImage(kRequestPanel, dialogue, kPanelRect, "art/ui/window_panel", kPanelBorder);
  GameObject* requestObject = &request->gameObject();
  ui.MakeLabel("Caption", requestObject, {30.0f, 26.0f, kPanelRect.width - 60.0f, 34.0f},
               kCaptionLook, "UI_Visitor_Request");
  for (std::size_t i = 0; i < visitors.itemSlot.size(); ++i) {
    // The slots start at 60, 190 and 320; the last ends at 404, inside the panel's 480.
    const float x = 60.0f + static_cast<float>(i) * 130.0f;
    ItemSlotManager* slot = ui.MakeDisplaySlot(kRequestSlot + std::to_string(i), requestObject,
                                               {x, 64.0f, kPanelSlot, kPanelSlot});
    visitors.itemSlot[i] = slot;
    // The label is a child of its slot and reaches 10 pixels past it on both sides, which leaves
    // room for longer numbers under the 84 wide slot.
    visitors.itemAmountText[i] =
        ui.MakeLabel("Pieces", &slot->gameObject(),
                     {-10.0f, kPanelSlot + 4.0f, kPanelSlot + 20.0f, 28.0f}, kAmountLook);
  }
  requestObject->SetActive(false);
  visitors.slotParent = requestObject;

  // The reward: the money paid and the reward item.
  Image* reward =
      ui.MakeSlicedImage(kRewardPanel, dialogue, kPanelRect, "art/ui/window_panel", kPanelBorder);
  GameObject* rewardObject = &reward->gameObject();
  ui.MakeLabel("Caption", rewardObject, {30.0f, 26.0f, kPanelRect.width - 60.0f, 34.0f},
               kCaptionLook, "UI_Visitor_Reward");
  visitors.rewardCurrencies =
      ui.MakeCoinDisplay(rewardObject, {{40.0f, 106.0f}, 30.0f, 100.0f, 22, UiFactory::kInk});
  // Seated from the right edge: 480 - 40 - 84 = 356, clear of the coins that start at 40.
  visitors.rewardItem =
      ui.MakeDisplaySlot(kRewardSlot, rewardObject,
                         {kPanelRect.width - 40.0f - kPanelSlot, 80.0f, kPanelSlot, kPanelSlot});
  rewardObject->SetActive(false);
  visitors.rewardParent = rewardObject;

  dialogue->SetActive(false);
  visitors.blackOverlay = dialogue;
  // Switching off the box alone takes the plate, the line and the buttons with it, but leaves the
  // picture and the two panels, which hang on the veil.
  visitors.dialogBox = boxObject;
}

void VisitorBuilder::BuildWaiting(UiFactory& ui, GameObject* hud,
                                  EventDialogManager& visitors) const {
  EventDialogManager* manager = &visitors;
  // The request list lies over the HUD in its own pixels, so its items move in the same
  // heights as the visitor's picture.
  GameObject* list = ui.MakeObject(kRequestList, hud, {0.0f, 0.0f, 1280.0f, 720.0f});
  list->transform.pivot = {0.0f, 0.0f};
  list->transform.localPosition = {};
  for (std::size_t i = 0; i < visitors.request_Items.size(); ++i) {
    // Every item starts at the same spot, centred on the waiting frame: 110 + (96 - 80) / 2 = 118
    // across and 616 down. Spreading them out is left to the manager.
    const float x = kWaitingRect.x + (kWaitingRect.width - kListItemSize) * 0.5f;
    const float y = kWaitingRect.y + (kWaitingRect.height - kListItemSize) * 0.5f;
    // The tag is made before its item and starts 8 pixels under the item's right edge, so it seems
    // to slide out from behind it.
    Image* tag = ui.MakeSlicedImage(
        kNameTag + std::to_string(i), list,
        {x + kListItemSize - 8.0f, y + (kListItemSize - kTagHeight) * 0.5f, kTagWidth, kTagHeight},
        "art/ui/tooltip_box", kTagBorder);
    tag->raycastTarget = false;
    GameObject* tagObject = &tag->gameObject();
    visitors.request_ItemName[i] = ui.MakeLabel(
        "Name", tagObject, {22.0f, 4.0f, kTagWidth - 96.0f, kTagHeight - 8.0f}, kTagName);
    // The columns meet without overlap: the name ends at 22 + 204 = 226, where the pieces begin.
    visitors.request_ItemAmount[i] = ui.MakeLabel(
        "Pieces", tagObject, {kTagWidth - 74.0f, 4.0f, 60.0f, kTagHeight - 8.0f}, kTagAmount);
    // Folded to no width as well as inactive, so activating the tag is not enough to see it; its x
    // scale has to be raised too.
    tagObject->transform.localScale.x = 0.0f;
    tagObject->SetActive(false);
    visitors.request_ItemsNameTag[i] = tagObject;

    Image* back = ui.MakeImage(kListItem + std::to_string(i), list,
                               {x, y, kListItemSize, kListItemSize}, "art/ui/slot_empty");
    Image* icon = ui.MakeImage("Icon", &back->gameObject(),
                               {8.0f, 8.0f, kListItemSize - 16.0f, kListItemSize - 16.0f}, {});
    icon->preserveAspect = true;
    icon->raycastTarget = false;
    auto* toggle = back->gameObject().AddComponent<Toggle>();
    toggle->targetGraphic = back;
    // Passes on the new state but not the item's index; the toggles are handed over by index
    // below.
    toggle->onValueChanged.AddListener([manager](bool on) { manager->ShowItemNameTag(on); });
    back->gameObject().SetActive(false);
    visitors.request_Items[i] = &back->gameObject();
    visitors.request_ItemsImage[i] = icon;
    visitors.request_NameTagToggles[i] = toggle;
  }
  list->SetActive(false);
  visitors.request_ItemInfo = list;

  // The visitor's picture in its frame opens and closes the list; the bar counts down.
  Image* frame = ui.MakeImage(kWaiting, hud, kWaitingRect, "art/ui/slot_empty");
  GameObject* waiting = &frame->gameObject();
  Image* portrait = ui.MakeImage(
      "Portrait", waiting, {6.0f, 6.0f, kWaitingRect.width - 12.0f, kWaitingRect.height - 12.0f},
      Portrait(kCharacters[0]));
  portrait->preserveAspect = true;
  portrait->raycastTarget = false;
  auto* toggle = waiting->AddComponent<Toggle>();
  toggle->targetGraphic = frame;
  toggle->onValueChanged.AddListener([manager](bool on) { manager->ShowItemList(on); });
  // The caption starts at 214 - 110 = 104, beyond the frame's width of 96, but as its child it
  // still appears and disappears with it.
  ui.MakeLabel("Caption", waiting,
               {kWaitingCaptionRect.x - kWaitingRect.x, kWaitingCaptionRect.y - kWaitingRect.y,
                kWaitingCaptionRect.width, kWaitingCaptionRect.height},
               kWaitingLook, "UI_Visitor_Waiting");
  Slider* bar = ui.MakeBar(kWaitingBar, waiting,
                           {kWaitingBarRect.x - kWaitingRect.x, kWaitingBarRect.y - kWaitingRect.y,
                            kWaitingBarRect.width, kWaitingBarRect.height},
                           "art/ui/bar_fill_reputation");
  waiting->SetActive(false);
  visitors.timer_Character = waiting;
  visitors.timer_CharacterImage = portrait;
  visitors.timer_ListToggle = toggle;
  visitors.timer_Slider = bar;
  // Handed over apart from the slider, so the fill can be coloured without touching the bar's
  // value.
  visitors.timer_SliderImage = bar->fillImage;
  for (std::size_t i = 0; i < kCharacters.size(); ++i) {
    visitors.timer_CharacterImages[i] = Portrait(kCharacters[i]);
  }
}

}  // namespace anvil
