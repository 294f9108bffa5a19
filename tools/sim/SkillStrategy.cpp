/*
 * Spends skill points one click a call: NextSkill names the target afresh each time, and Act opens
 * the window, presses that skill's plus button or closes the window.
 */
#include "tools/sim/SkillStrategy.h"

#include <string>

#include "core/GameManager.h"
#include "core/save/PlayerData.h"
#include "progression/SkillManager.h"
#include "progression/SkillSlot.h"
#include "scenes/replay/PlayerInput.h"
#include "scenes/windows/SkillWindowBuilder.h"
#include "tools/sim/BotView.h"

namespace anvil {

using SkillWindow = SkillWindowBuilder;

int SkillStrategy::NextSkill(const BotView& view) {
  const SkillManager* skills = view.game().skillManager;
  // With no points to spend there is no target, which is what leads Act to close the window.
  if (!skills || view.record().skillPoint <= 0) return -1;
  const std::vector<std::int32_t>& spent = view.record().skillSet;
  int best = -1;
  // Bounded by the record's list as well, so a short one is not read past its end.
  for (int k = 0; k < SkillManager::kSkills && k < static_cast<int>(spent.size()); ++k) {
    const std::int32_t points = spent[static_cast<std::size_t>(k)];
    if (!skills->IsOpen(k) || points >= skills->LimitOf(k)) continue;
    // With 2, 1 and 1 points on three eligible skills, the second is chosen: the strict comparison
    // keeps the earlier of equals.
    if (best < 0 || points < spent[static_cast<std::size_t>(best)]) best = k;
  }
  return best;
}

bool SkillStrategy::Wants(const BotView& view) {
  return NextSkill(view) >= 0 || view.Shown(SkillWindow::kWindow);
}

void SkillStrategy::Act(const BotView& view, PlayerInput& input) {
  const int skill = NextSkill(view);
  if (!view.Shown(SkillWindow::kWindow)) {
    if (skill >= 0) input.Click(SkillWindow::kOpenButton);
    return;
  }
  // With no target the name ends in -1, but the test of skill below keeps it from being clicked.
  const std::string plus = SkillWindow::kPlusButton + std::to_string(skill);
  if (skill >= 0 && view.Shown(plus)) {
    input.Click(plus);
  } else {
    input.Click(SkillWindow::kCloseButton);
  }
}

}  // namespace anvil
