#pragma once

#include <cstdint>
#include <filesystem>

#include "platform/PlatformServices.h"
#include "platform/clock/FakeClock.h"
#include "platform/localization/Localization.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/random/Random.h"
#include "platform/services/FakeAdNetwork.h"
#include "platform/services/FakeGameServices.h"
#include "platform/services/FakeInAppPurchases.h"
#include "platform/services/FakeLocalNotifications.h"
#include "platform/services/FakeRatingPrompt.h"
#include "platform/services/FakeVideoAds.h"
#include "platform/services/LocalNativeDialogs.h"
#include "platform/services/OverlayQueue.h"
#include "platform/services/ServiceQueue.h"
#include "platform/storage/Status.h"
#include "scenes/replay/SilentAudio.h"
#include "scenes/replay/SimGameServices.h"

namespace anvil {

// The services an autoplay run plays on: everything in memory and nothing from outside the
// run, so the seed alone fixes what happens. Game services keep the saved-game slot in memory
// and each leaderboard's best score, the device clock moves with game time from a fixed date,
// the random source is seeded, no ad ever loads (an ad would pause the game), the dialogs show
// in the scene. Made once per run by the sim, and by the game's `--replay`, which must play
// on the very services the recording did; it outlives its game session.
class SimPlatform {
 public:
  static constexpr const char* kSlot = "MY_SAVE_GAME";

  explicit SimPlatform(std::uint32_t seed);
  SimPlatform(const SimPlatform&) = delete;
  SimPlatform& operator=(const SimPlatform&) = delete;

  // Loads the texts (English) from the content folder.
  Status Load(const std::filesystem::path& contentDir);
  PlatformServices Services();

  MemoryPreferenceStore preferences;
  Localization localization;
  SilentAudio audio;
  SimGameServices gameServices;
  ServiceQueue completions;
  OverlayQueue overlays{completions};
  LocalNativeDialogs dialogs{overlays};
  FakeClock clock;
  Random random;
  FakeLocalNotifications notifications{clock};
  FakeInAppPurchases store;
  FakeAdNetwork ads;
  FakeVideoAds videoAds;
  FakeRatingPrompt ratingPrompt;
};

}  // namespace anvil
