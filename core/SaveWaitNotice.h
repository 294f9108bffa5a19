#pragma once

#include "platform/scene/Component.h"

namespace anvil {

class GameObject;
class Text;

// The notice over the shop while the saved game cannot be loaded: it says why and that the
// game keeps trying, has no button to dismiss it, and covers the whole screen so the shop
// cannot be played until the load completes (the quit question and the services' dialogs
// stay above it). It follows the save controller's load trouble every frame and goes away by
// itself once the load completes. Built by the game scene's SaveWaitNoticeBuilder.
class SaveWaitNotice : public Component {
 public:
  // Set in the scene: the screen-wide cover holding the notice, and its message.
  GameObject* cover = nullptr;
  Text* message = nullptr;

  // Whether the notice is up.
  bool Shown() const;

 protected:
  void Update(float deltaTime) override;
};

}  // namespace anvil
