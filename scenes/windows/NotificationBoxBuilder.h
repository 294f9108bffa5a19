#pragma once

namespace anvil {

class GameManager;
class GameObject;
class UiFactory;

// Builds the notification box: a dialog window with the message the game manager writes into
// it (Notification) and an OK button that closes it. Hands the window and its message to the
// game manager.
class NotificationBoxBuilder {
 public:
  void Build(UiFactory& ui, GameObject* canvas, GameManager& game) const;

  // Names of the objects tests and scripts find.
  static constexpr const char* kName = "NotificationBox";
  static constexpr const char* kOk = "Button_Ok";
};

}  // namespace anvil
