// The game manager's ads, rating prompt and game-service screens.

#include <spdlog/spdlog.h>

#include "core/GameManager.h"
#include "platform/localization/Localization.h"
#include "platform/random/Random.h"
#include "platform/services/AdNetwork.h"
#include "platform/services/AdUnit.h"
#include "platform/services/GameServices.h"
#include "platform/services/RatingPrompt.h"
#include "platform/services/VideoAds.h"

namespace anvil {

namespace {

constexpr const char* kAdAppId = "anvilheart";
constexpr const char* kVideoGameId = "anvilheart";
constexpr float kVideoPoll = 0.25f;  // seconds of game time between two looks at "video"

}  // namespace

// The two ad sources are set up independently, with the video service first because a missing ad
// network ends the function. In that case the three ad pointers are not assigned here, which is
// why the Show functions test them for null. Each ad gets its handlers before its first Load, so
// an event from that load finds them in place.
void GameManager::SetUpAds() {
  if (services.videoAds) {
    services.videoAds->Initialize(kVideoGameId, testMode);
    // Records only that Initialize was called, not that a video is ready; readiness is polled in
    // WaitForVideo. That routine uses services.videoAds without a null test, so both callers check
    // this flag first.
    videoAdsStarted_ = true;
  }
  if (!services.ads) return;
  services.ads->Initialize(kAdAppId);
  interstitial = services.ads->CreateAd(AdKind::Interstitial, adUnitId);
  pictureAd = services.ads->CreateAd(AdKind::Interstitial, pictureAdUnitId);
  rewardedAd = services.ads->CreateAd(AdKind::Rewarded, rewardedAdUnitId);
  // The handlers are set once; an ad loads again after each close without setting them again.
  const std::weak_ptr<AdUnit> reloadInterstitial = interstitial;
  AdEventHandlers interstitialEvents;
  interstitialEvents.onOpening = [this] { Game_Pause(); };
  // The ad keeps its handlers, so a shared_ptr captured here would make the ad own itself and
  // never be freed. The weak pointer avoids that, and the reload is left out once the ad is gone.
  interstitialEvents.onClosed = [this, reloadInterstitial] {
    Game_Resume();
    if (auto ad = reloadInterstitial.lock()) ad->Load();
  };
  interstitial->SetHandlers(std::move(interstitialEvents));
  interstitial->Load();
  const std::weak_ptr<AdUnit> reloadRewarded = rewardedAd;
  AdEventHandlers rewardedEvents;
  rewardedEvents.onOpening = [this] { Game_Pause(); };
  rewardedEvents.onFailedToShow = [this](const std::string&) { Game_Resume(); };
  // This handler and onClosed both resume, so one viewing can call Game_Resume twice.
  rewardedEvents.onEarnedReward = [this](const AdReward&) { Game_Resume(); };
  rewardedEvents.onClosed = [this, reloadRewarded] {
    Game_Resume();
    if (auto ad = reloadRewarded.lock()) ad->Load();
  };
  rewardedAd->SetHandlers(std::move(rewardedEvents));
  rewardedAd->Load();
  AdEventHandlers pictureEvents;
  pictureEvents.onOpening = [this] { Game_Pause(); };
  pictureEvents.onClosed = [this] { Game_Resume(); };
  pictureAd->SetHandlers(std::move(pictureEvents));
  pictureAd->Load();
}

void GameManager::RequestRating() {
  if (!services.ratingPrompt) return;
  // Without a localization service each text falls back to its own key, so the prompt is still
  // requested. The texts below are matched by position, so their order must follow the fields of
  // RatingPromptTexts.
  const auto text = [this](const char* key) {
    return services.localization ? services.localization->Translate(key) : std::string(key);
  };
  const RatingPromptTexts texts{text("YOUR_LOCALIZED_TITLE"),
                                text("YOUR_LOCALIZED_MESSAGE"),
                                text("YOUR_LOCALIZED_LOW_RATING_MESSAGE"),
                                text("YOUR_LOCALIZED_HIGH_RATING_MESSAGE"),
                                text("YOUR_LOCALIZED_POSTPONE_BUTTON_LABEL"),
                                text("YOUR_LOCALIZED_REFUSE_BUTTON_LABEL"),
                                text("YOUR_LOCALIZED_RATE_BUTTON_LABEL"),
                                text("YOUR_LOCALIZED_CANCEL_BUTTON_LABEL"),
                                text("YOUR_LOCALIZED_FEEDBACK_BUTTON_LABEL")};
  services.ratingPrompt->Request(texts, {});
}

void GameManager::ShowInterstitialAd() {
  // A toss of 0.51 picks the video service, while 0.5 or less picks the ad network. Without a
  // random service the toss is 0, so the network is picked each time.
  const float toss = services.random ? services.random->Value() : 0.0f;
  if (toss > 0.5f) {
    // The video branch returns whether or not a wait was started, so it does not fall back to the
    // network ad.
    if (videoAdsStarted_ && !videoWaitPending_) {
      StartRoutine(WaitForVideo(std::string(VideoAds::kVideoPlacement), false));
    }
    return;
  }
  if (interstitial && interstitial->IsLoaded()) interstitial->Show();
}

void GameManager::ShowRewardAd() {
  const float toss = services.random ? services.random->Value() : 0.0f;
  if (toss > 0.5f) {
    if (videoAdsStarted_ && !videoWaitPending_) {
      // Passing true makes the wait look every frame instead of every quarter second, so a
      // rewarded video starts in the first frame that finds it ready.
      StartRoutine(WaitForVideo(std::string(VideoAds::kRewardedPlacement), true));
    }
    return;
  }
  if (rewardedAd && rewardedAd->IsLoaded()) rewardedAd->Show();
}

// The placement is taken by value because the routine is suspended across frames, when a reference
// to the caller's temporary string would already dangle.
Routine GameManager::WaitForVideo(std::string placement, bool everyFrame) {
  // One wait at a time: a second ad asked for meanwhile is simply not shown.
  videoWaitPending_ = true;
  placementId = placement;
  // There is no time limit: until the placement is ready the pending flag stays up and further
  // video requests start nothing. It is lowered just before Show, so it covers the waiting and not
  // the playing.
  while (!services.videoAds->IsReady(placement)) {
    if (everyFrame) {
      co_await NextFrame();
    } else {
      co_await Wait(kVideoPoll);
    }
  }
  videoWaitPending_ = false;
  // A video pauses the game like any other ad, until it ends.
  Game_Pause();
  // The callback holds its own share of the alive flag, so the flag can still be read after the
  // manager is gone. It must be tested before anything is reached through the captured this.
  services.videoAds->Show(placement, [this, alive = alive_](VideoAdResult) {
    if (*alive) Game_Resume();
  });
}

void GameManager::ShowAchievement() {
  GameServices* games = services.gameServices;
  if (!games) return;
  if (games->IsAuthenticated()) {
    games->ShowAchievements();
    return;
  }
  // Signing in does not open the achievements afterwards; the player has to ask again. The
  // callback captures nothing, so it does not depend on the manager still existing when the answer
  // comes.
  games->Authenticate([](const Status& status) {
    if (!status) spdlog::warn("signing in for the achievements failed: {}", status.message());
  });
}

void GameManager::ShowLeaderboard() {
  GameServices* games = services.gameServices;
  if (!games) return;
  if (games->IsAuthenticated()) {
    games->ShowLeaderboards();
    return;
  }
  // As with the achievements, this call only signs in, and a failure is logged; the leaderboards
  // open on a later request.
  games->Authenticate([](const Status& status) {
    if (!status) spdlog::warn("signing in for the leaderboards failed: {}", status.message());
  });
}

}  // namespace anvil
