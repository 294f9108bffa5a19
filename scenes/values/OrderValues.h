#pragma once

#include <filesystem>
#include <vector>

#include "platform/math/Color.h"
#include "platform/storage/Result.h"

namespace anvil {

// The orders' values, read from content/scene/orders.json: the delays before buyers come, the
// buyers' patience and the share of it below which they turn angry, the patience bar's colours
// when full and when empty, the mark-up of an order's price, what a failed haggle costs and the
// catalogue identifiers a royal buyer's bonus item is drawn from. Read once per run by
// SceneValues for the orders' builder.
struct OrderValues {
  static constexpr float kMaxSeconds = 3600.0f;

  float customerMinInterval = 20.0f;  // seconds
  float customerMaxInterval = 40.0f;
  int rewardPercent = 30;
  int negoFailedRepuValue = 3;
  int selectTimerValue = 90;  // seconds
  int timerVlaue = 300;
  int angryTimePercent = 25;
  Color timerMaxColor = Color::White();
  Color timerMinColor = Color::White();
  std::vector<int> bonusItemIds;

  // Reads <contentDir>/scene/orders.json: the values, or every problem, each naming the file,
  // the entry and what is wrong.
  static Result<OrderValues> Read(const std::filesystem::path& contentDir);
};

}  // namespace anvil
