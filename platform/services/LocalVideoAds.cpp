/*
 * Plays a video ad as a countdown overlay and reports how it ended. Show takes the shared flag,
 * and the overlay's handler releases it when the service queue runs it, so no placement is ready
 * between closing the overlay and that drain.
 */
#include "platform/services/LocalVideoAds.h"

#include <spdlog/spdlog.h>

#include "platform/services/LocalAdUnit.h"

namespace anvil {

void LocalVideoAds::Initialize(std::string_view gameId, bool testMode) {
  spdlog::info("video ads are shown as in-game overlays on this platform (game id '{}'{})", gameId,
               testMode ? ", test mode" : "");
  initialized_ = true;
}

bool LocalVideoAds::IsReady(std::string_view placement) const {
  return initialized_ && !*showing_ &&
         (placement == kVideoPlacement || placement == kRewardedPlacement);
}

void LocalVideoAds::Show(std::string_view placement, ResultCallback done) {
  if (!IsReady(placement)) {
    // Even an immediate failure goes through the queue, so the caller never gets its callback
    // inside Show.
    if (done) completions_.Post([done = std::move(done)] { done(VideoAdResult::Failed); });
    return;
  }
  *showing_ = true;
  overlays_.ShowCountdown(OverlayKind::Advertisement, texts_.Translate("UI_Video_Title"),
                          placement == kRewardedPlacement
                              ? texts_.Translate("UI_Ad_RewardedMessage")
                              : texts_.Translate("UI_Video_Message"),
                          {texts_.Translate("UI_Ad_WatchToEnd"), texts_.Translate("UI_Ad_Skip")},
                          LocalAdUnit::kPlaySeconds, texts_.Translate("UI_Ad_EndsIn"),
                          [showing = showing_, done = std::move(done)](int button) {
                            *showing = false;
                            // The flag is already cleared here, so a callback that asks for
                            // another video finds the placement ready.
                            if (done)
                              done(button == 0 ? VideoAdResult::Finished : VideoAdResult::Skipped);
                          });
}

}  // namespace anvil
