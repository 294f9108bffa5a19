/*
 * Keeps plain pointers to the toggles that register themselves and, when one reports that it is
 * on, turns off the others that are on.
 */
#include "platform/ui/ToggleGroup.h"

#include <algorithm>

#include "platform/ui/Toggle.h"

namespace anvil {

void ToggleGroup::Register(Toggle& toggle) {
  if (std::find(toggles_.begin(), toggles_.end(), &toggle) == toggles_.end()) {
    toggles_.push_back(&toggle);
  }
}

void ToggleGroup::Unregister(Toggle& toggle) { std::erase(toggles_, &toggle); }

void ToggleGroup::NotifyToggleOn(Toggle& toggle) {
  // The loop walks a copy because SetIsOn raises handlers, which may join or leave the group and
  // change toggles_.
  const std::vector<Toggle*> members = toggles_;
  for (Toggle* other : members) {
    if (other != &toggle && other->isOn()) other->SetIsOn(false);
  }
}

bool ToggleGroup::CanSwitchOff(const Toggle& toggle) const {
  if (allowSwitchOff) return true;
  return std::any_of(toggles_.begin(), toggles_.end(),
                     [&toggle](const Toggle* other) { return other != &toggle && other->isOn(); });
}

bool ToggleGroup::AnyTogglesOn() const {
  return std::any_of(toggles_.begin(), toggles_.end(),
                     [](const Toggle* toggle) { return toggle->isOn(); });
}

void ToggleGroup::OnDestroy() {
  // SetGroup calls back into Unregister, which erases from toggles_, so the loop needs its own
  // copy.
  const std::vector<Toggle*> members = toggles_;
  for (Toggle* toggle : members) toggle->SetGroup(nullptr);
}

}  // namespace anvil
