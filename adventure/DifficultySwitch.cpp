/*
 * Keeps the index of the tab that is on; changes from code and from the tabs both end in
 * OnOptionSwitched, which raises onValueChanged for a real, unmuted change only.
 */
#include "adventure/DifficultySwitch.h"

#include <algorithm>

#include "platform/ui/Toggle.h"

namespace anvil {

void DifficultySwitch::SetIndex(int value, bool notify) {
  if (options.empty()) return;
  value = std::clamp(value, 0, static_cast<int>(options.size()) - 1);
  muted_ = !notify;
  if (Toggle* tab = options[static_cast<std::size_t>(value)]; tab && !tab->isOn()) {
    tab->SetIsOn(true);
  } else if (index_ != value) {
    // A missing tab, or one already on, has no change to report, so the index is set directly.
    OnOptionSwitched(value, true);
  }
  muted_ = false;
}

void DifficultySwitch::OnOptionSwitched(int value, bool on) {
  if (!on) return;
  const bool changed = index_ != value;
  index_ = value;
  if (changed && !muted_) onValueChanged.Invoke(value);
}

}  // namespace anvil
