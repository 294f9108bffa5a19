#include <memory>

#include "core/CoolDown.h"
#include "platform/services/LocalAdNetwork.h"
#include "platform/services/LocalRatingPrompt.h"
#include "platform/ui/Text.h"
#include "scenes/hud/GameServicesButtonsBuilder.h"
#include "support/TempDataDirectory.h"
#include "tests/integration/GameTestFixture.h"

namespace anvil {
namespace {

// The ads and the rating prompt of a running game: an ad on screen pauses the game until it
// closes, whichever service the coin toss picks, and the prompt's lasting answer holds across
// starts.
class AdsTest : public GameTestFixture {
 protected:
  bool Paused() const { return game().IsPaused(); }
};

TEST_F(AdsTest, EitherKindOfAdPausesTheGameUntilItCloses) {
  StartGame();
  ASSERT_FALSE(Paused());
  ads.Calls().ReleaseAll();
  Run(0.1f);
  FakeAdUnit* interstitial = ads.Unit(game().adUnitId);
  ASSERT_NE(interstitial, nullptr);
  ASSERT_TRUE(interstitial->IsLoaded());
  EXPECT_EQ(interstitial->HandlerSets(), 1);

  videoAds.Calls().Hold();  // a video plays until released
  bool sawInterstitial = false;
  bool sawVideo = false;
  for (int ask = 0; ask < 20 && !(sawInterstitial && sawVideo); ++ask) {
    const std::size_t videos = videoAds.Shown().size();
    game().ShowInterstitialAd();
    Run(0.3f);
    if (interstitial->IsShowing()) {
      sawInterstitial = true;
      EXPECT_TRUE(Paused());
      ASSERT_TRUE(interstitial->Close());
      ads.Calls().ReleaseAll();
      Run(0.1f);
      EXPECT_FALSE(Paused());
      EXPECT_TRUE(interstitial->IsLoaded()) << "loaded again after closing";
    } else if (videoAds.Shown().size() > videos) {
      sawVideo = true;
      EXPECT_TRUE(Paused()) << "a video pauses the game like the other ads";
      videoAds.Calls().ReleaseAll();
      Run(0.1f);
      EXPECT_FALSE(Paused());
    }
  }
  EXPECT_TRUE(sawInterstitial);
  EXPECT_TRUE(sawVideo);
  EXPECT_EQ(interstitial->HandlerSets(), 1) << "handlers are set once";
}

// The desktop's own ad, shown over the running shop: it plays while the game stands paused
// behind it, its close button counts the seconds and does nothing until they are over, and
// then it closes the ad.
TEST_F(AdsTest, TheLocalAdCountsDownOnItsCloseButtonWhileTheGameIsPaused) {
  StartGame();
  LocalAdNetwork network(overlays, completions, &localization);
  const auto ad = network.CreateAd(AdKind::Interstitial, "unit");
  int closed = 0;
  AdEventHandlers handlers;
  handlers.onOpening = [this] { game().Game_Pause(); };
  handlers.onClosed = [this, &closed] {
    ++closed;
    game().Game_Resume();
  };
  ad->SetHandlers(std::move(handlers));
  ad->Load();
  Run(0.1f);
  ad->Show();
  Run(0.1f);
  const OverlayItem* shown = overlays.Newest(OverlayKind::Advertisement);
  ASSERT_NE(shown, nullptr);
  ASSERT_TRUE(Paused());
  GameObject& button =
      *Object("Overlay_" + std::to_string(shown->id)).FindChild("Panel")->FindChild("Button_0");
  const auto label = [&button] { return button.FindChild("Label")->GetComponent<Text>()->text(); };
  EXPECT_EQ(label(), "Close in 5");
  input().Click(button);
  Run(2.0f);
  EXPECT_TRUE(overlays.IsShowing(OverlayKind::Advertisement)) << "pressed too early";
  EXPECT_EQ(label(), "Close in 3") << "the seconds pass with the game paused";
  EXPECT_EQ(closed, 0);
  Run(3.0f);
  EXPECT_EQ(label(), "Close");
  input().Click(button);
  Run(0.1f);
  EXPECT_FALSE(overlays.IsShowing(OverlayKind::Advertisement));
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(Paused());
}

TEST_F(AdsTest, AtMostOneVideoWaitIsPending) {
  StartGame();
  videoAds.SetReady(VideoAds::kVideoPlacement, false);
  for (int ask = 0; ask < 20; ++ask) game().ShowInterstitialAd();
  ASSERT_TRUE(game().videoWaitPending());
  Run(1.0f);
  EXPECT_TRUE(videoAds.Shown().empty());
  videoAds.SetReady(VideoAds::kVideoPlacement, true);
  Run(0.5f);
  EXPECT_EQ(videoAds.Shown().size(), 1u);
  EXPECT_FALSE(game().videoWaitPending());
  EXPECT_FALSE(Paused()) << "the fake video ends at once";
}

TEST_F(AdsTest, WithoutAVideoServiceNoVideoWaitStarts) {
  StartGame();
  StopGame();
  // The same game started again on services that lack the video service.
  services.videoAds = nullptr;
  session = std::make_unique<GameSession>(services, ANVILHEART_DEFAULT_CONTENT_DIR);
  ASSERT_TRUE(session->Start().ok());
  Run(1.0f);
  for (int ask = 0; ask < 20; ++ask) game().ShowInterstitialAd();
  EXPECT_FALSE(game().videoWaitPending());
  Run(0.5f);
  EXPECT_FALSE(game().IsPaused());
  EXPECT_TRUE(videoAds.Shown().empty());
}

TEST_F(AdsTest, TheRatingPromptIsAskedWithTheGamesTextsAndARefusalLasts) {
  StartGame();
  ASSERT_EQ(fakeRatingPrompt.Requests().size(), 1u);
  EXPECT_EQ(fakeRatingPrompt.Requests()[0].title, localization.Translate("YOUR_LOCALIZED_TITLE"));
  EXPECT_EQ(fakeRatingPrompt.Requests()[0].rateLabel,
            localization.Translate("YOUR_LOCALIZED_RATE_BUTTON_LABEL"));
  StopGame();

  // The local prompt, on a data folder of its own: refused once, never shown again.
  const testing::TempDataDirectory folder;
  auto prompt = std::make_unique<LocalRatingPrompt>(folder.Data(), overlays);
  ratingPrompt = prompt.get();
  StartGame();
  ASSERT_TRUE(overlays.IsShowing(OverlayKind::RatingPrompt)) << "the prompt shows";
  Click("Button_2");  // rate, postpone, refuse
  EXPECT_FALSE(overlays.IsShowing(OverlayKind::RatingPrompt));
  StopGame();

  prompt = std::make_unique<LocalRatingPrompt>(folder.Data(), overlays);
  ratingPrompt = prompt.get();
  StartGame();
  EXPECT_FALSE(overlays.IsShowing(OverlayKind::RatingPrompt))
      << "a refusal is remembered across starts";
  StopGame();
}

TEST_F(AdsTest, AchievementsAndLeaderboardsSignInFirst) {
  StartGame();
  gameServices.SetAuthenticated(false);
  Click(GameServicesButtonsBuilder::kAchievementsButton);
  EXPECT_EQ(gameServices.AchievementScreens(), 0) << "the first press only signs in";
  EXPECT_TRUE(gameServices.IsAuthenticated());
  gameServices.SetAuthenticated(false);
  Run(CoolDown::kClickDuration);  // each press rests both buttons a while
  Click(GameServicesButtonsBuilder::kLeaderboardsButton);
  EXPECT_EQ(gameServices.LeaderboardScreens(), 0);
  gameServices.SetAuthenticated(true);
  Run(CoolDown::kClickDuration);
  Click(GameServicesButtonsBuilder::kAchievementsButton);
  Run(CoolDown::kClickDuration);
  Click(GameServicesButtonsBuilder::kLeaderboardsButton);
  EXPECT_EQ(gameServices.AchievementScreens(), 1);
  EXPECT_EQ(gameServices.LeaderboardScreens(), 1);
}

}  // namespace
}  // namespace anvil
