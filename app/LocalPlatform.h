#pragma once

#include <cstdint>

#include "platform/PlatformServices.h"
#include "platform/clock/SystemClock.h"
#include "platform/localization/Localization.h"
#include "platform/prefs/FilePreferenceStore.h"
#include "platform/random/Random.h"
#include "platform/services/LocalAdNetwork.h"
#include "platform/services/LocalGameServices.h"
#include "platform/services/LocalInAppPurchases.h"
#include "platform/services/LocalNativeDialogs.h"
#include "platform/services/LocalNotificationService.h"
#include "platform/services/LocalRatingPrompt.h"
#include "platform/services/LocalVideoAds.h"
#include "platform/services/OverlayQueue.h"
#include "platform/services/ServiceQueue.h"
#include "platform/storage/DataDirectory.h"

namespace anvil {

class SdlAudio;

// The platform services of a played game: preferences and game services in files under the
// player's data folder, the system clock, the game's one seeded random source, and the local
// dialogs, game services, store, ads and rating prompt, which show as overlays in the scene (the
// game services' own texts in the player's language). Made by the launcher and the frame benchmark;
// must outlive the game session it serves.
class LocalPlatform {
 public:
  LocalPlatform(const DataDirectory& data, std::uint32_t seed);
  LocalPlatform(const LocalPlatform&) = delete;
  LocalPlatform& operator=(const LocalPlatform&) = delete;

  // The services for the scene, with the front end's sound.
  PlatformServices Services(SdlAudio& audio);

  FilePreferenceStore preferences;
  Localization localization;
  Random random;
  SystemClock clock;
  ServiceQueue completions;
  OverlayQueue overlays{completions};
  LocalNativeDialogs dialogs{overlays};
  LocalGameServices gameServices;
  LocalNotificationService notifications;
  LocalInAppPurchases store{overlays, completions, StoreProducts::All(), &localization};
  LocalAdNetwork ads{overlays, completions, &localization};
  LocalVideoAds videoAds{overlays, completions, &localization};
  LocalRatingPrompt ratingPrompt;
};

}  // namespace anvil
