/*
 * Holds an on/off value and routes clicks and both setters through one path that updates the
 * checkmark, then the group, and last the toggle's own listeners.
 */
#include "platform/ui/Toggle.h"

#include "platform/ui/Graphic.h"
#include "platform/ui/ToggleGroup.h"

namespace anvil {

void Toggle::SetIsOn(bool on) { Apply(on, true); }

// Only this toggle stays silent: members that its group turns off still raise their own events.
void Toggle::SetIsOnWithoutNotify(bool on) { Apply(on, false); }

void Toggle::SetGroup(ToggleGroup* group) {
  if (group == group_) return;
  if (group_) group_->Unregister(*this);
  group_ = group;
  if (!group_) return;
  group_->Register(*this);
  if (isOn_) group_->NotifyToggleOn(*this);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != PointerButton::Left || !IsInteractable()) return;
  if (isOn_ && group_ && !group_->CanSwitchOff(*this)) return;
  SetIsOn(!isOn_);
}

void Toggle::Awake() { ShowCheckmark(); }

void Toggle::OnDestroy() {
  if (group_) group_->Unregister(*this);
  group_ = nullptr;
}

void Toggle::Apply(bool on, bool notify) {
  if (on == isOn_) {
    ShowCheckmark();
    return;
  }
  // Stored before the group and listeners run, so a handler that sets the same value again returns
  // early.
  isOn_ = on;
  ShowCheckmark();
  if (isOn_ && group_) group_->NotifyToggleOn(*this);
  if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowCheckmark() const {
  if (graphic) graphic->SetEnabled(isOn_);
}

}  // namespace anvil
