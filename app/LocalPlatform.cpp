#include "app/LocalPlatform.h"

#include "app/SdlAudio.h"

namespace anvil {

LocalPlatform::LocalPlatform(const DataDirectory& data, std::uint32_t seed)
    : preferences(data),
      random(seed),
      gameServices(data, completions, overlays, &localization),
      notifications(data, clock, completions),
      ratingPrompt(data, overlays) {}

PlatformServices LocalPlatform::Services(SdlAudio& audio) {
  PlatformServices services{&preferences,  &localization, &audio,        &audio,
                            &gameServices, &dialogs,      &clock,        &random,
                            &completions,  &overlays,     &notifications};
  services.store = &store;
  services.ads = &ads;
  services.videoAds = &videoAds;
  services.ratingPrompt = &ratingPrompt;
  return services;
}

}  // namespace anvil
