#pragma once

#include "platform/services/AdNetwork.h"
#include "platform/services/LocalOverlayTexts.h"
#include "platform/services/OverlayQueue.h"
#include "platform/services/ServiceQueue.h"

namespace anvil {

// Ads of the desktop game: no network. An ad loads at the next drain of the service queue and
// "plays" as an overlay for a few seconds, counted down on its first button: an interstitial
// then has a "Close" button; a rewarded ad has "Watch to the end" (earns the reward "reward"
// x1) and "Skip", which can be pressed at once (closing it also skips). The overlays' texts
// are in the language of `localization` when given, in English otherwise.
class LocalAdNetwork final : public AdNetwork {
 public:
  LocalAdNetwork(OverlayQueue& overlays, ServiceQueue& completions,
                 const Localization* localization = nullptr)
      : overlays_(overlays), completions_(completions), texts_(localization) {}

  void Initialize(std::string_view appId) override;
  std::shared_ptr<AdUnit> CreateAd(AdKind kind, std::string_view unitId) override;

 private:
  OverlayQueue& overlays_;
  ServiceQueue& completions_;
  const LocalOverlayTexts texts_;
};

}  // namespace anvil
