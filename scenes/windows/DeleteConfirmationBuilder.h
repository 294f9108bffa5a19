#pragma once

namespace anvil {

class GameManager;
class GameObject;
class UiFactory;

// Builds the question asked before an item dropped on the inventory's trash is thrown away:
// a dialog whose yes button has the game manager delete the item and whose no button keeps
// it, with the piece asked about shown beside the question. Hands the dialog, its question and
// the piece's slot to the inventory, which names the piece as it asks.
class DeleteConfirmationBuilder {
 public:
  void Build(UiFactory& ui, GameObject* canvas, GameManager& game) const;

  // Names of the objects tests and scripts click by.
  static constexpr const char* kName = "DeleteConfirmation";
  static constexpr const char* kYes = "Button_DeleteYes";
  static constexpr const char* kNo = "Button_DeleteNo";
  static constexpr const char* kPreview = "DeletePreview";
};

}  // namespace anvil
