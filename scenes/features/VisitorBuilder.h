#pragma once

#include "scenes/values/VisitorValues.h"

namespace anvil {

class EventDialogManager;
class GameManager;
class GameObject;
class Localization;
class UiFactory;

// Builds the special visitors: the EventDialogManager with its values, seated on the game
// manager; on a canvas of their own over the shop's windows, the veil, the visitor standing
// beside the dialogue box with its name plate, the line and the answer buttons (continue;
// accept and refuse a request; hand over or decline on the return), the request panel and the
// reward panel above the box; and on the HUD, bottom left, the waiting display (the visitor's
// picture, which opens the request list, and the bar counting down to the return) with its
// request list and name tags. Runs after the HUD builder.
class VisitorBuilder {
 public:
  VisitorBuilder(const VisitorValues& values, Localization* localization)
      : values_(values), localization_(localization) {}

  EventDialogManager& Build(UiFactory& ui, GameObject* hud, GameManager& game) const;

  // Names of the objects tests and scripts look at.
  static constexpr const char* kCanvas = "VisitorCanvas";
  static constexpr const char* kOverlay = "VisitorOverlay";
  static constexpr const char* kBox = "VisitorDialogBox";
  static constexpr const char* kPicture = "VisitorPicture";
  static constexpr const char* kName = "VisitorName";
  static constexpr const char* kLine = "VisitorLine";
  static constexpr const char* kNext = "Button_VisitorNext";
  static constexpr const char* kAccept = "Button_VisitorAccept";
  static constexpr const char* kRefuse = "Button_VisitorRefuse";
  static constexpr const char* kDeliver = "Button_VisitorDeliver";
  static constexpr const char* kDecline = "Button_VisitorDecline";
  static constexpr const char* kRequestPanel = "VisitorRequest";
  static constexpr const char* kRequestSlot = "VisitorRequestSlot_";  // + 0..2
  static constexpr const char* kRewardPanel = "VisitorReward";
  static constexpr const char* kRewardSlot = "VisitorRewardSlot";
  static constexpr const char* kWaiting = "VisitorWaiting";
  static constexpr const char* kWaitingBar = "VisitorWaitingBar";
  static constexpr const char* kRequestList = "VisitorRequestList";
  static constexpr const char* kListItem = "VisitorListItem_";  // + 0..2
  static constexpr const char* kNameTag = "VisitorNameTag_";    // + 0..2

 private:
  void BuildDialogue(UiFactory& ui, GameObject* canvas, EventDialogManager& visitors) const;
  void BuildWaiting(UiFactory& ui, GameObject* hud, EventDialogManager& visitors) const;

  const VisitorValues& values_;
  Localization* localization_;
};

}  // namespace anvil
