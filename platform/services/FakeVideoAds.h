#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/services/HeldCalls.h"
#include "platform/services/VideoAds.h"

namespace anvil {

// The video-ad service for tests. Both placements start ready; SetReady changes that. A shown
// video answers through Calls() with the scripted result (Finished unless set); a held video
// failed with FailNext answers Failed. Readiness queries and shows are counted.
class FakeVideoAds final : public VideoAds {
 public:
  FakeVideoAds();

  void Initialize(std::string_view gameId, bool testMode) override;
  bool IsReady(std::string_view placement) const override;
  void Show(std::string_view placement, ResultCallback done) override;

  // Scripting.
  HeldCalls& Calls() { return calls_; }
  void SetReady(std::string_view placement, bool ready) { ready_[std::string(placement)] = ready; }
  void SetResult(VideoAdResult result) { result_ = result; }

  // What happened.
  int ReadyQueries() const { return readyQueries_; }
  const std::vector<std::string>& Shown() const { return shown_; }
  bool Initialized() const { return initialized_; }

 private:
  HeldCalls calls_;
  std::map<std::string, bool, std::less<>> ready_;
  VideoAdResult result_ = VideoAdResult::Finished;
  mutable int readyQueries_ = 0;
  std::vector<std::string> shown_;
  bool initialized_ = false;
};

}  // namespace anvil
