/*
 * Sets up the in-memory services of an autoplay run and hands them out as one bundle of pointers
 * into this object, so the bundle is good only while the SimPlatform exists.
 */
#include "scenes/replay/SimPlatform.h"

#include "core/IntroManager.h"

namespace anvil {

SimPlatform::SimPlatform(std::uint32_t seed) : random(seed) {
  ads.Calls().Hold();
  // The run's player accepted the consent screen long ago: the run opens on the shop.
  preferences.SetInt(IntroManager::kAcceptKey, 1);
}

Status SimPlatform::Load(const std::filesystem::path& contentDir) {
  const Status loaded = localization.LoadFromContent(contentDir);
  // A failed load returns before any language is chosen.
  if (!loaded) return loaded;
  localization.SetLanguage("en");
  return Status::Ok();
}

PlatformServices SimPlatform::Services() {
  // One audio object fills two neighbouring places in the bundle.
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
