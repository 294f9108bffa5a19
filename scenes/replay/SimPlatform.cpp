#include "scenes/replay/SimPlatform.h"

namespace anvil {

SimPlatform::SimPlatform(std::uint32_t seed) : random(seed) { ads.Calls().Hold(); }

Status SimPlatform::Load(const std::filesystem::path& contentDir) {
  const Status loaded = localization.LoadFromContent(contentDir);
  if (!loaded) return loaded;
  localization.SetLanguage("en");
  return Status::Ok();
}

PlatformServices SimPlatform::Services() {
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
