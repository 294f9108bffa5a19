#pragma once

#include "platform/math/Color.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"

namespace anvil {

class GameObject;
class Image;
class Toggle;

// The tab of an inventory grid: switching the tab on shows its grid and lights the tab up;
// switching it off hides the grid (which still holds and counts its goods) and greys the tab.
// A second after the start a grid whose tab is off is hidden, whatever showed it meanwhile.
// Put on each tab of the inventory window by its builder.
class InventoryButton : public Component {
 public:
  // Set in the scene.
  GameObject* slotGrid = nullptr;
  Image* buttonImage = nullptr;
  Toggle* toggle = nullptr;
  Color unselectColor{0.5f, 0.5f, 0.5f, 1.0f};

  // The tab's toggle changed (the builder wires the toggle to it).
  void SwitchToggle(bool on);

 protected:
  void Start() override;

 private:
  Routine HideUnselectedGrid();
};

}  // namespace anvil
