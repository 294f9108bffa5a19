#pragma once

#include "platform/events/Event.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/events/PointerClickHandler.h"

namespace anvil {

class Graphic;
class ToggleGroup;

// An on/off switch: a left click while interactable flips it (within a group: turns it on and
// the others off, and does not turn off the last one that is on). Its `graphic` (a checkmark)
// is drawn only while it is on. onValueChanged gets the new value whenever it changes, also
// when a group turns it off. Used by the inventory tabs, the options' switches and the front
// end (which reads isOn through the checkmark's enabled state).
class Toggle : public Selectable, public PointerClickHandler {
 public:
  Graphic* graphic = nullptr;
  Event<bool> onValueChanged;

  // Value.
  bool isOn() const { return isOn_; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);

  // Group. A toggle that is on when it joins a group turns the group's others off.
  ToggleGroup* group() const { return group_; }
  void SetGroup(ToggleGroup* group);

  // Pointer events from the EventSystem.
  void OnPointerClick(PointerEventData& eventData) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Apply(bool on, bool notify);
  void ShowCheckmark() const;

  bool isOn_ = false;
  ToggleGroup* group_ = nullptr;
};

}  // namespace anvil
