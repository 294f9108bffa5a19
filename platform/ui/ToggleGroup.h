#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace anvil {

class Toggle;

// Makes a set of toggles behave as tabs: turning one on turns the others off, and unless
// `allowSwitchOff` is set, clicking the one that is on leaves it on, so one stays on. Used by
// the inventory tabs and the options.
class ToggleGroup : public Component {
 public:
  bool allowSwitchOff = false;

  // Membership, kept by Toggle::SetGroup.
  void Register(Toggle& toggle);
  void Unregister(Toggle& toggle);
  const std::vector<Toggle*>& toggles() const { return toggles_; }

  // Called by a member that has turned on: every other member turns off.
  void NotifyToggleOn(Toggle& toggle);
  // Whether `toggle`, which is on, may be turned off by the player.
  bool CanSwitchOff(const Toggle& toggle) const;
  bool AnyTogglesOn() const;

 protected:
  void OnDestroy() override;

 private:
  std::vector<Toggle*> toggles_;
};

}  // namespace anvil
