/*
 * Moves one ad through its states: a successful load sets loaded_, Show trades that for showing_,
 * and Close, which the other two endings go through, clears it.
 */
#include "platform/services/FakeAdUnit.h"

namespace anvil {

void FakeAdUnit::SetHandlers(AdEventHandlers handlers) {
  handlers_ = std::move(handlers);
  ++handlerSets_;
}

void FakeAdUnit::Load() {
  ++loads_;
  calls_.Answer("Load " + unitId_, [this](const Status& held) {
    // A failure handed in by the held call wins; loadError_ is read only when the answer runs, so
    // setting it meanwhile still counts.
    const Status status = held.ok() && loadError_ ? Status::Error(*loadError_) : held;
    loaded_ = status.ok();
    if (status) {
      if (handlers_.onLoaded) handlers_.onLoaded();
    } else if (handlers_.onFailedToLoad) {
      handlers_.onFailedToLoad(status.message());
    }
  });
}

void FakeAdUnit::Show() {
  if (!loaded_ || showing_) {
    if (handlers_.onFailedToShow) handlers_.onFailedToShow("the ad has not loaded");
    return;
  }
  loaded_ = false;
  showing_ = true;
  ++shows_;
  if (handlers_.onOpening) handlers_.onOpening();
}

bool FakeAdUnit::Close() {
  if (!showing_) return false;
  showing_ = false;
  if (handlers_.onClosed) handlers_.onClosed();
  return true;
}

bool FakeAdUnit::WatchToTheEnd(const AdReward& reward) {
  if (!showing_) return false;
  // The reward is reported while showing_ is still true, before onClosed; an interstitial just
  // closes.
  if (kind_ == AdKind::Rewarded && handlers_.onEarnedReward) handlers_.onEarnedReward(reward);
  return Close();
}

bool FakeAdUnit::Skip() {
  if (!showing_) return false;
  if (kind_ == AdKind::Rewarded && handlers_.onSkipped) handlers_.onSkipped();
  return Close();
}

}  // namespace anvil
