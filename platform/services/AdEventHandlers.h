#pragma once

#include <functional>
#include <string>

namespace anvil {

// What a rewarded ad grants, as the ad network reports it.
struct AdReward {
  std::string type;
  double amount = 0.0;
};

// The events of one ad unit. Any handler may be left empty. A shown interstitial reports
// opening then closed; a shown rewarded ad reports opening, then earned reward (watched to
// the end) or skipped, then closed.
struct AdEventHandlers {
  std::function<void()> onLoaded;
  std::function<void(const std::string& error)> onFailedToLoad;
  std::function<void()> onOpening;
  std::function<void(const std::string& error)> onFailedToShow;
  std::function<void(const AdReward& reward)> onEarnedReward;
  std::function<void()> onSkipped;
  std::function<void()> onClosed;
};

}  // namespace anvil
