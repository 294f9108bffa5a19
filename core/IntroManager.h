#pragma once

#include <string>

#include "platform/PlatformServices.h"
#include "platform/scene/Component.h"

namespace anvil {

class GameObject;
class PreferenceStore;

// The first scene of a run. On a first start it shows the consent screen in front of the title
// picture and goes into the shop once the player accepts; the accept also asks, once, whether
// the game may send notices (an expedition's end, a visitor's arrival). Its second button opens
// the privacy page that ships with the game. Once consent was given the intro goes straight on
// to the shop. Built by the intro scene's IntroSceneBuilder; the game session starts with it, and
// erasing all progress comes back to it.
class IntroManager : public Component {
 public:
  // The preferences it keeps: 1 once the consent screen was accepted, and true once the
  // notification question was answered.
  static constexpr const char* kAcceptKey = "Accept";
  static constexpr const char* kGrantPushKey = "GrantPush";

  // Whether the player has accepted the consent screen on this computer.
  static bool Accepted(const PreferenceStore& preferences);

  // Set in the scene.
  PlatformServices services;
  GameObject* acceptUI = nullptr;  // the consent screen
  std::string nextScene = "Game";
  std::string privacyPage;  // the privacy page's full path
  int accept = 0;           // copy of the "Accept" preference

  // The consent screen's buttons.
  void AcceptButton();
  void PrivacyButton();

 protected:
  void Start() override;
};

}  // namespace anvil
