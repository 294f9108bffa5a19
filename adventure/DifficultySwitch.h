#pragma once

#include <vector>

#include "platform/events/Event.h"
#include "platform/scene/Component.h"

namespace anvil {

class Toggle;

// The difficulty selector of the selection window: one tab per difficulty, one on at a time.
// It knows which is on and says when the player turns another on. The expeditions' builder
// makes it over its tabs; the expedition manager reads it and sets it back to the first
// difficulty when an area is chosen.
class DifficultySwitch : public Component {
 public:
  // Set in the scene: the tabs, easiest first.
  std::vector<Toggle*> options;

  // Raised with the new index when the player turns a tab on.
  Event<int> onValueChanged;

  int index() const { return index_; }
  // Turns tab `value` on (kept within the tabs); says so only when `notify`.
  void SetIndex(int value, bool notify);
  // A tab's change, as the tab strip reports it.
  void OnOptionSwitched(int value, bool on);

 private:
  int index_ = 0;
  bool muted_ = false;
};

}  // namespace anvil
