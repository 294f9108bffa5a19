#pragma once

namespace anvil {

class BotView;
class PlayerInput;
class SelectMaterialPanel;

// Putting goods into the material panel the furnace, the anvil and the chopping block share,
// as a player does: the inventory beside the panel shows the grid that holds them (its tab is
// clicked first when another grid shows), their slot is dragged onto the panel's slot, and
// when the workstation's amount chooser comes up for a stack, "+" is pressed up to the amount
// wanted and the choice confirmed. Goods of another kind in the panel's slot go back by
// closing the panel. Used by the strategies of those three stations.
struct MaterialDrop {
  // The panel, found in the scene (none when the scene has no stations).
  static SelectMaterialPanel* Panel(const BotView& view);
  // Whether the panel shows, opened for the station whose confirm button is `confirm`.
  static bool OpenFor(const BotView& view, const char* confirm);
  // Pieces of `itemId` in the panel's slot.
  static int InSlot(const BotView& view, int itemId);
  // One input towards the panel's slot holding `itemId`, up to `amount` pieces where the
  // chooser asks; false when it holds some already, or none of them is in the inventory.
  static bool Step(const BotView& view, PlayerInput& input, int itemId, int amount);
};

}  // namespace anvil
