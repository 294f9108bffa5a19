#pragma once

#include <filesystem>
#include <utility>

#include "platform/PlatformServices.h"
#include "scenes/values/IntroValues.h"

namespace anvil {

class Scene;

// Builds the intro scene "Intro": the title picture, the consent screen with its two buttons,
// the input dispatch and the overlays of the local services (the notification question and
// toasts show over it). The game session starts with this scene when consent is still to be
// given, and erasing all progress comes back to it.
class IntroSceneBuilder {
 public:
  IntroSceneBuilder(PlatformServices services, IntroValues values, std::filesystem::path contentDir)
      : services_(services), values_(std::move(values)), contentDir_(std::move(contentDir)) {}

  void Build(Scene& scene) const;

  // Names of the objects tests and scripts click by.
  static constexpr const char* kConsent = "IntroConsent";
  static constexpr const char* kAcceptButton = "IntroAccept";
  static constexpr const char* kPrivacyButton = "IntroPrivacy";

 private:
  PlatformServices services_;
  IntroValues values_;
  std::filesystem::path contentDir_;
};

}  // namespace anvil
