#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "visitors/VisitorRules.h"

namespace anvil {

class PreferenceStore;
struct MA_Item;

// A visitor's request as the preference store keeps it between visits and restarts: how many
// items, their identifiers and pieces, the reward item, the visitor and the return time.
// EventDialogManager writes it when a request is made and accepted and reads it back at the
// restore and at the deal; a stored request that cannot be served (an item the catalogue
// lacks, a count or amount out of range) is named by Problem, so the deal takes nothing.
struct StoredRequest {
  // The preference keys.
  static constexpr const char* kEventDialog = "EventDialog";
  static constexpr const char* kRequest = "Request";
  static constexpr const char* kNPCSelect = "NPCSelect";
  static constexpr const char* kAmount = "RequestItem_Amount";
  static constexpr std::array<const char*, 3> kItemID = {"RequestItem_1_ID", "RequestItem_2_ID",
                                                         "RequestItem_3_ID"};
  static constexpr std::array<const char*, 3> kItemAmount = {
      "RequestItem_1_Amount", "RequestItem_2_Amount", "RequestItem_3_Amount"};
  static constexpr const char* kRewardItemID = "RewardItemID";
  static constexpr const char* kGoalTime = "GoalTime";
  static constexpr const char* kTotalSeconds = "TotalSeconds";

  // The most pieces of one item a request can ask.
  static constexpr int kMostPieces = 999;

  int count = 0;
  std::array<int, VisitorRules::kMostRequestItems> ids{};
  std::array<int, VisitorRules::kMostRequestItems> amounts{};

  // Reads the request keys: identifiers default to 0, amounts to 1.
  static StoredRequest Read(const PreferenceStore& preferences);

  // What makes the request impossible to serve, in words naming the key and its value, or
  // nothing when every entry names a known item in a sane amount.
  std::optional<std::string> Problem(const std::function<const MA_Item*(int)>& itemOf) const;
};

}  // namespace anvil
