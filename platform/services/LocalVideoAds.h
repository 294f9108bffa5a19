#pragma once

#include <memory>

#include "platform/services/LocalOverlayTexts.h"
#include "platform/services/OverlayQueue.h"
#include "platform/services/ServiceQueue.h"
#include "platform/services/VideoAds.h"

namespace anvil {

// Video ads of the desktop game: after Initialize both placements are ready, except while a
// video is on screen. A video is an overlay with "Watch to the end" (Finished, once the video
// has played its seconds) and "Skip" (Skipped, at any time; closing it also skips). Its texts are
// in the language of `localization` when given, in English otherwise.
class LocalVideoAds final : public VideoAds {
 public:
  LocalVideoAds(OverlayQueue& overlays, ServiceQueue& completions,
                const Localization* localization = nullptr)
      : overlays_(overlays), completions_(completions), texts_(localization) {}

  void Initialize(std::string_view gameId, bool testMode) override;
  bool IsReady(std::string_view placement) const override;
  void Show(std::string_view placement, ResultCallback done) override;

 private:
  OverlayQueue& overlays_;
  ServiceQueue& completions_;
  const LocalOverlayTexts texts_;
  bool initialized_ = false;
  // Whether a video is on screen; shared with its overlay, which may close after we are gone.
  std::shared_ptr<bool> showing_ = std::make_shared<bool>(false);
};

}  // namespace anvil
