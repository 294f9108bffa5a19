/*
 * Decides readiness when Show is called, but reads the scripted result only when the video's
 * answer runs.
 */
#include "platform/services/FakeVideoAds.h"

namespace anvil {

FakeVideoAds::FakeVideoAds() {
  ready_[std::string(kVideoPlacement)] = true;
  ready_[std::string(kRewardedPlacement)] = true;
}

void FakeVideoAds::Initialize(std::string_view, bool) { initialized_ = true; }

bool FakeVideoAds::IsReady(std::string_view placement) const {
  // Show asks through here too, so one IsReady followed by one Show counts as two queries.
  ++readyQueries_;
  const auto it = ready_.find(placement);
  return it != ready_.end() && it->second;
}

void FakeVideoAds::Show(std::string_view placement, ResultCallback done) {
  const std::string name(placement);
  // A placement that is not ready, or not known, fails inside the call even while answers are
  // held, and is not recorded as shown.
  if (!IsReady(name)) {
    if (done) done(VideoAdResult::Failed);
    return;
  }
  shown_.push_back(name);
  calls_.Answer("Show " + name, [this, done = std::move(done)](const Status& held) {
    if (done) done(held.ok() ? result_ : VideoAdResult::Failed);
  });
}

}  // namespace anvil
