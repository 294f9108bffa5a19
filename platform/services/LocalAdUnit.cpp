/*
 * Imitates an ad without any network: loading finishes through the completion queue, and showing
 * puts up a timed overlay whose button decides which handlers run. Load sets the flag that Show
 * uses up, so each showing needs a new Load. Posted events and the overlay hold only a weak
 * reference, so a unit that no shared_ptr owns gets none of them.
 */
#include "platform/services/LocalAdUnit.h"

namespace anvil {

LocalAdUnit::LocalAdUnit(AdKind kind, std::string unitId, OverlayQueue& overlays,
                         ServiceQueue& completions, LocalOverlayTexts texts)
    : kind_(kind),
      unitId_(std::move(unitId)),
      overlays_(overlays),
      completions_(completions),
      texts_(texts) {}

void LocalAdUnit::Later(std::function<void(LocalAdUnit&)> event) {
  completions_.Post([self = weak_from_this(), event = std::move(event)] {
    if (const auto unit = self.lock()) event(*unit);
  });
}

void LocalAdUnit::Load() {
  if (loaded_ || loading_) {
    return;
  }
  loading_ = true;
  Later([](LocalAdUnit& unit) {
    unit.loading_ = false;
    unit.loaded_ = true;
    if (unit.handlers_.onLoaded) unit.handlers_.onLoaded();
  });
}

void LocalAdUnit::Show() {
  if (!loaded_) {
    Later([](LocalAdUnit& unit) {
      if (unit.handlers_.onFailedToShow) unit.handlers_.onFailedToShow("the ad has not loaded");
    });
    return;
  }
  // Cleared before the overlay goes up, so a second Show fails until another Load has finished.
  loaded_ = false;
  Later([](LocalAdUnit& unit) {
    if (unit.handlers_.onOpening) unit.handlers_.onOpening();
  });
  const bool rewarded = kind_ == AdKind::Rewarded;
  // The ad plays its time before it can be closed (or, rewarded, watched to the end); a
  // rewarded ad can be skipped at once.
  overlays_.ShowCountdown(
      OverlayKind::Advertisement, texts_.Translate("UI_Ad_Title"),
      rewarded ? texts_.Translate("UI_Ad_RewardedMessage") : texts_.Translate("UI_Ad_Message"),
      rewarded ? std::vector<std::string>{texts_.Translate("UI_Ad_WatchToEnd"),
                                          texts_.Translate("UI_Ad_Skip")}
               : std::vector<std::string>{texts_.Translate("UI_Overlay_Close")},
      kPlaySeconds, rewarded ? texts_.Translate("UI_Ad_EndsIn") : texts_.Translate("UI_Ad_CloseIn"),
      [self = weak_from_this()](int button) {
        if (const auto unit = self.lock()) unit->Closed(button);
      });
}

void LocalAdUnit::Closed(int button) {
  if (kind_ == AdKind::Rewarded) {
    // Button 0 is "watch to the end"; any other value counts as a skip and earns nothing. onClosed
    // follows in both cases, after the reward or skip.
    if (button == 0) {
      if (handlers_.onEarnedReward) handlers_.onEarnedReward({"reward", 1.0});
    } else if (handlers_.onSkipped) {
      handlers_.onSkipped();
    }
  }
  if (handlers_.onClosed) handlers_.onClosed();
}

}  // namespace anvil
