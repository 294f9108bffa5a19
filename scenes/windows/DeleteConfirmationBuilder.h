#pragma once

namespace anvil {

class GameManager;
class GameObject;
class UiFactory;

// Builds the question asked before an item dropped on the inventory's trash is thrown away:
// a dialog whose yes button has the game manager delete the item and whose no button keeps
// it. Hands the dialog to the inventory, which shows it.
class DeleteConfirmationBuilder {
 public:
  void Build(UiFactory& ui, GameObject* canvas, GameManager& game) const;

  // Names of the objects tests and scripts click by.
  static constexpr const char* kName = "DeleteConfirmation";
  static constexpr const char* kYes = "Button_DeleteYes";
  static constexpr const char* kNo = "Button_DeleteNo";
};

}  // namespace anvil
