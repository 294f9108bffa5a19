/*
 * Drives the ad services without any real ad network. The local ad units and video ads put their
 * ads on a shared overlay queue and deliver events through a service queue, so a test has to
 * advance the overlays' time, close an item by its id and drain the queue before it compares what
 * was recorded. The two fakes need neither queue: the test scripts their outcomes, holds answers
 * back and releases them one at a time. Most checks compare the whole list of events, so order
 * counts as much as content.
 */
#include <gtest/gtest.h>

#include "platform/services/FakeAdNetwork.h"
#include "platform/services/FakeVideoAds.h"
#include "platform/services/LocalAdNetwork.h"
#include "platform/services/LocalAdUnit.h"
#include "platform/services/LocalVideoAds.h"

namespace anvil {
namespace {

// Handlers that write every event into one list.
AdEventHandlers Recording(std::vector<std::string>& events) {
  // The handlers keep a reference to the caller's list, so the list must outlive whatever can
  // still fire them.
  AdEventHandlers handlers;
  handlers.onLoaded = [&events] { events.push_back("loaded"); };
  handlers.onFailedToLoad = [&events](const std::string& e) {
    events.push_back("failed to load: " + e);
  };
  handlers.onOpening = [&events] { events.push_back("opening"); };
  handlers.onFailedToShow = [&events](const std::string& e) {
    events.push_back("failed to show: " + e);
  };
  handlers.onEarnedReward = [&events](const AdReward& r) {
    // The cast drops any fraction, so an amount of 2 of type "Runes" is recorded as "reward Runes
    // x2".
    events.push_back("reward " + r.type + " x" + std::to_string(static_cast<int>(r.amount)));
  };
  handlers.onSkipped = [&events] { events.push_back("skipped"); };
  handlers.onClosed = [&events] { events.push_back("closed"); };
  return handlers;
}

class LocalAdsTest : public ::testing::Test {
 protected:
  // Closes the ad on show once it has played its time.
  void CloseAd(int button) {
    // Runs the countdown out first, because a close with the first button or with no button is
    // refused before that.
    overlays.Advance(LocalAdUnit::kPlaySeconds);
    const OverlayItem* ad = overlays.Newest(OverlayKind::Advertisement);
    // A failed ASSERT leaves only this helper; the calling test carries on with its next line.
    ASSERT_NE(ad, nullptr);
    ASSERT_TRUE(overlays.Close(ad->id, button).ok());
    queue.Drain();
  }

  // The order matters: the overlays are built on the queue, and the two services on both, so each
  // must be declared after what it refers to. Destruction then runs the other way round.
  ServiceQueue queue;
  OverlayQueue overlays{queue};
  LocalAdNetwork network{overlays, queue};
  LocalVideoAds videos{overlays, queue};
  std::vector<std::string> events;
};

TEST_F(LocalAdsTest, AnInterstitialLoadsLaterShowsOnceAndMustLoadAgain) {
  const auto ad = network.CreateAd(AdKind::Interstitial, "interstitial-unit");
  ad->SetHandlers(Recording(events));
  // The refusal is the first event expected, ahead of "loaded", although both may be delivered by
  // the same Drain below.
  ad->Show();  // not loaded yet
  ad->Load();
  EXPECT_FALSE(ad->IsLoaded());
  queue.Drain();
  EXPECT_TRUE(ad->IsLoaded());

  ad->Show();
  // Showing uses up the load at once, before the queue is drained, so a second Show would need
  // another Load.
  EXPECT_FALSE(ad->IsLoaded());
  queue.Drain();
  EXPECT_EQ(overlays.Newest(OverlayKind::Advertisement)->buttons,
            std::vector<std::string>{"Close"});
  CloseAd(0);
  EXPECT_EQ(events, (std::vector<std::string>{"failed to show: the ad has not loaded", "loaded",
                                              "opening", "closed"}));
}

TEST_F(LocalAdsTest, ARewardedAdRewardsWatchingToTheEndAndReportsSkips) {
  const auto ad = network.CreateAd(AdKind::Rewarded, "rewarded-unit");
  ad->SetHandlers(Recording(events));
  // Button 0 is watching to the end and earns the reward, button 1 is Skip, and closing without a
  // button counts as a skip too. Each round loads again because the previous Show used up its
  // load.
  for (const int button : {0, 1, OverlayQueue::kDismissed}) {
    ad->Load();
    queue.Drain();
    ad->Show();
    queue.Drain();
    CloseAd(button);
  }
  EXPECT_EQ(events, (std::vector<std::string>{"loaded", "opening", "reward reward x1", "closed",
                                              "loaded", "opening", "skipped", "closed", "loaded",
                                              "opening", "skipped", "closed"}));
}

// An ad plays its seconds first: until they are over its first button (Close, Watch to the
// end) and closing it without a button are refused and its first button counts them; Skip
// can be pressed at once.
TEST_F(LocalAdsTest, AnAdCanBeClosedOrWatchedToTheEndOnlyOnceItHasPlayedItsTime) {
  struct Case {
    AdKind kind;
    const char* waiting;  // the first button's label meanwhile
    std::vector<int> refused;
    // The marker is -2 because -1 is already taken: it is the value a dismissal hands to a
    // callback.
    int skip;  // a button allowed at once, or -2 for none
  };
  const Case cases[] = {
      {AdKind::Interstitial, "Close in {seconds}", {0, OverlayQueue::kDismissed}, -2},
      {AdKind::Rewarded, "Ends in {seconds}", {0, OverlayQueue::kDismissed}, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.waiting);
    const auto ad = network.CreateAd(c.kind, "unit");
    ad->Load();
    queue.Drain();
    ad->Show();
    queue.Drain();
    const OverlayItem* shown = overlays.Newest(OverlayKind::Advertisement);
    ASSERT_NE(shown, nullptr);
    // The id is copied so that later steps look the item up again instead of relying on the
    // pointer.
    const OverlayId id = shown->id;
    EXPECT_EQ(shown->waitingLabel, c.waiting);
    EXPECT_FLOAT_EQ(shown->secondsLeft, LocalAdUnit::kPlaySeconds);
    // Stops a tenth of a second short, where the refused buttons must still fail.
    overlays.Advance(LocalAdUnit::kPlaySeconds - 0.1f);
    for (const int button : c.refused) {
      EXPECT_FALSE(overlays.Close(id, button).ok()) << "button " << button << " too early";
    }
    ASSERT_NE(overlays.Find(id), nullptr) << "a refused close leaves the ad on show";
    if (c.skip != -2) {
      EXPECT_TRUE(overlays.Close(id, c.skip).ok()) << "skipping waits for nothing";
      continue;
    }
    overlays.Advance(0.1f);
    // A float comparison with zero leaves practically no tolerance, so the two steps must not
    // leave a rounding remainder on the countdown.
    EXPECT_FLOAT_EQ(overlays.Find(id)->secondsLeft, 0.0f);
    EXPECT_TRUE(overlays.Close(id, 0).ok());
  }
  queue.Drain();
  EXPECT_FALSE(overlays.IsShowing(OverlayKind::Advertisement));
}

TEST_F(LocalAdsTest, AnAdDestroyedWithEventsQueuedIsLeftAlone) {
  auto ad = network.CreateAd(AdKind::Interstitial, "unit");
  ad->SetHandlers(Recording(events));
  ad->Load();
  ad.reset();
  // The queued load result still counts as one delivered call, but with its ad gone it must reach
  // no handler.
  EXPECT_EQ(queue.Drain(), 1u);
  EXPECT_TRUE(events.empty());
}

TEST_F(LocalAdsTest, VideoPlacementsAreReadyAfterStartAndNotWhileOneIsShowing) {
  EXPECT_FALSE(videos.IsReady(VideoAds::kVideoPlacement));
  std::vector<VideoAdResult> results;
  // Shown before Initialize, so it answers Failed, the first of the three results expected at the
  // end.
  videos.Show(VideoAds::kVideoPlacement, [&](VideoAdResult r) { results.push_back(r); });
  queue.Drain();

  videos.Initialize("game-id", true);
  EXPECT_TRUE(videos.IsReady(VideoAds::kVideoPlacement));
  EXPECT_TRUE(videos.IsReady(VideoAds::kRewardedPlacement));
  EXPECT_FALSE(videos.IsReady("banner"));

  // CloseAd follows with no Drain in between, so the overlay must be up when Show returns. While
  // it is, the other placement is not ready either: one video at a time across placements.
  videos.Show(VideoAds::kRewardedPlacement, [&](VideoAdResult r) { results.push_back(r); });
  EXPECT_FALSE(videos.IsReady(VideoAds::kVideoPlacement));
  CloseAd(0);
  EXPECT_TRUE(videos.IsReady(VideoAds::kVideoPlacement));
  videos.Show(VideoAds::kVideoPlacement, [&](VideoAdResult r) { results.push_back(r); });
  CloseAd(1);
  EXPECT_EQ(results, (std::vector<VideoAdResult>{VideoAdResult::Failed, VideoAdResult::Finished,
                                                 VideoAdResult::Skipped}));
}

TEST(FakeAdNetworkTest, LoadsAreScriptableAndShownAdsWaitForTheTest) {
  FakeAdNetwork network;
  std::vector<std::string> events;
  const auto ad = network.CreateAd(AdKind::Rewarded, "rewarded-unit");
  ad->SetHandlers(Recording(events));
  FakeAdUnit* unit = network.Unit("rewarded-unit");
  ASSERT_NE(unit, nullptr);

  unit->FailLoads("no fill");
  ad->Load();
  // Clears the scripted failure, so that the next load can succeed once it is released.
  unit->FailLoads(std::nullopt);
  network.Calls().Hold();
  ad->Load();
  EXPECT_FALSE(ad->IsLoaded());
  network.Calls().ReleaseNext();
  // The hold is still on, yet opening, reward and closed arrive without another release; only the
  // load waited for one.
  ad->Show();
  EXPECT_TRUE(unit->IsShowing());
  EXPECT_TRUE(unit->WatchToTheEnd({"Runes", 2}));
  EXPECT_FALSE(unit->Skip());  // nothing on screen any more

  EXPECT_EQ(events, (std::vector<std::string>{"failed to load: no fill", "loaded", "opening",
                                              "reward Runes x2", "closed"}));
  // The failed load counts as well: one failure and one success make 2.
  EXPECT_EQ(unit->LoadCount(), 2);
  EXPECT_EQ(unit->ShowCount(), 1);
  EXPECT_EQ(network.Unit("other"), nullptr);
}

TEST(FakeVideoAdsTest, ReadinessAndResultsAreScripted) {
  FakeVideoAds videos;
  std::vector<VideoAdResult> results;
  auto record = [&](VideoAdResult r) { results.push_back(r); };
  // A placement that is not ready answers Failed and is left out of Shown(), which is why four
  // Show calls give three names.
  videos.SetReady(VideoAds::kVideoPlacement, false);
  videos.Show(VideoAds::kVideoPlacement, record);
  videos.SetReady(VideoAds::kVideoPlacement, true);
  videos.Show(VideoAds::kVideoPlacement, record);
  videos.SetResult(VideoAdResult::Skipped);
  videos.Calls().Hold();
  videos.Show(VideoAds::kRewardedPlacement, record);
  videos.Show(VideoAds::kRewardedPlacement, record);
  videos.Calls().ReleaseNext();
  // FailNext overrides the scripted Skipped for this one held call.
  videos.Calls().FailNext("player closed the app");
  EXPECT_EQ(results, (std::vector<VideoAdResult>{VideoAdResult::Failed, VideoAdResult::Finished,
                                                 VideoAdResult::Skipped, VideoAdResult::Failed}));
  EXPECT_EQ(videos.Shown(), (std::vector<std::string>{"video", "rewardedVideo", "rewardedVideo"}));
  // The test never asks for readiness itself, so the four queries come from the four Show calls.
  EXPECT_EQ(videos.ReadyQueries(), 4);
}

}  // namespace
}  // namespace anvil
