#pragma once

#include <array>

#include "core/save/PlayerData.h"
#include "tools/sim/BotStrategy.h"

namespace anvil {

// Claims every achieved quest: the quest window opens, the first achieved quest not yet
// claimed has its claim button pressed and its reward panel closed; a claim the inventory has
// no room for is left for a game hour before it is tried again; the window closes when nothing
// is left to claim.
class QuestStrategy final : public BotStrategy {
 public:
  static constexpr double kRetrySeconds = 3600.0;

  std::string_view name() const override { return "quests"; }
  bool Wants(const BotView& view) override;
  void Act(const BotView& view, PlayerInput& input) override;

 private:
  // The quest the next claim goes to, or -1.
  int NextClaim(const BotView& view) const;

  std::array<double, PlayerData::kQuestCount> triedAt_{};
  std::array<bool, PlayerData::kQuestCount> tried_{};
};

}  // namespace anvil
