#pragma once

#include <functional>
#include <string_view>

namespace anvil {

enum class VideoAdResult { Finished, Skipped, Failed };

// The video-ad service with named placements: "video" (between actions) and "rewardedVideo"
// (after an expedition). The game waits until a placement is ready, then shows it.
class VideoAds {
 public:
  static constexpr std::string_view kVideoPlacement = "video";
  static constexpr std::string_view kRewardedPlacement = "rewardedVideo";

  using ResultCallback = std::function<void(VideoAdResult)>;

  virtual ~VideoAds() = default;

  // Starting the service.
  virtual void Initialize(std::string_view gameId, bool testMode) = 0;

  // Placements. Showing one that is not ready answers Failed.
  virtual bool IsReady(std::string_view placement) const = 0;
  virtual void Show(std::string_view placement, ResultCallback done) = 0;
};

}  // namespace anvil
