/*
 * Connects the local services with the queues they share and gathers their addresses into one
 * bundle for the scene.
 */
#include "app/LocalPlatform.h"

#include "app/SdlAudio.h"
#include "app/WebBrowser.h"

namespace anvil {

// Members are built in the header's order, so `completions` and `overlays` must stay declared
// above the services that take them here.
LocalPlatform::LocalPlatform(const DataDirectory& data, std::uint32_t seed)
    : preferences(data),
      random(seed),
      gameServices(data, completions, overlays, &localization),
      notifications(data, clock, completions),
      ratingPrompt(data, overlays) {
  dialogs.browser = [](std::string_view address) { return WebBrowser::Open(address); };
}

PlatformServices LocalPlatform::Services(SdlAudio& audio) {
  // `audio` fills two slots. The bundle only holds pointers, so `audio` must outlive it too.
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
