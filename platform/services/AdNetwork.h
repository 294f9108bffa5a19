#pragma once

#include <memory>
#include <string_view>

#include "platform/services/AdUnit.h"

namespace anvil {

// The interstitial and rewarded ad network: the game manager creates its two interstitials
// and its rewarded ad here at start.
class AdNetwork {
 public:
  virtual ~AdNetwork() = default;

  // Starting the network with the game's app identifier.
  virtual void Initialize(std::string_view appId) = 0;

  // A new ad unit; the caller keeps it for the whole run.
  virtual std::shared_ptr<AdUnit> CreateAd(AdKind kind, std::string_view unitId) = 0;
};

}  // namespace anvil
