/*
 * Claims achieved quests through their window, with at most one click a call. NextClaim picks the
 * quest for both Wants and Act, and skips those that Act has lately marked in tried_ and triedAt_,
 * so one claim that fails does not hold up the rest.
 */
#include "tools/sim/QuestStrategy.h"

#include <string>

#include "core/GameManager.h"
#include "progression/QuestManager.h"
#include "scenes/replay/PlayerInput.h"
#include "scenes/windows/QuestWindowBuilder.h"
#include "tools/sim/BotView.h"

namespace anvil {

using QuestWindow = QuestWindowBuilder;

int QuestStrategy::NextClaim(const BotView& view) const {
  const QuestManager* quests = view.game().questManager;
  if (!quests) return -1;
  for (const int n : quests->ListedOrder()) {
    // The number indexes the two fixed-size arrays below, so one out of range must be dropped
    // first.
    if (n < 0 || n >= static_cast<int>(PlayerData::kQuestCount)) continue;
    const auto at = static_cast<std::size_t>(n);
    if (!quests->Achieved(n) || quests->Claimed(n)) continue;
    // A quest tried at 1000 s is passed over until 4600 s, when the difference is no longer below
    // kRetrySeconds.
    if (tried_[at] && view.now() - triedAt_[at] < kRetrySeconds) continue;
    return n;
  }
  return -1;
}

bool QuestStrategy::Wants(const BotView& view) {
  // The open window alone keeps the turn, so that Act gets to close it.
  return NextClaim(view) >= 0 || view.Shown(QuestWindow::kWindow);
}

void QuestStrategy::Act(const BotView& view, PlayerInput& input) {
  if (view.Shown(QuestWindow::kRewardPanel)) {
    input.Click(QuestWindow::kRewardOk);
    return;
  }
  const int quest = NextClaim(view);
  if (!view.Shown(QuestWindow::kWindow)) {
    if (quest >= 0) input.Click(QuestWindow::kOpenButton);
    return;
  }
  if (quest < 0) {
    input.Click(QuestWindow::kCloseButton);
    return;
  }
  // Whether it is taken, refused for want of room or not on show, it is not tried again at
  // once.
  tried_[static_cast<std::size_t>(quest)] = true;
  triedAt_[static_cast<std::size_t>(quest)] = view.now();
  const std::string claim = QuestWindow::kClaimButton + std::to_string(quest);
  if (view.Shown(claim)) input.Click(claim);
}

}  // namespace anvil
