#pragma once

#include "platform/scene/Component.h"

namespace anvil {

class Button;
class Image;

// A button's cool-down: after a click the button rests for a while, and its overlay, a filled
// picture over it, drains as the time runs out. A click also gives every other cool-down under
// the same root a shorter rest, so two buttons that open the same kind of screen cannot be
// pressed one right after the other. Put on the button's object by the HUD's builders (the
// game services' screens).
class CoolDown : public Component {
 public:
  static constexpr float kClickDuration = 3.0f;   // the clicked button's rest
  static constexpr float kGlobalDuration = 1.5f;  // the rest it gives the others

  // Set in the scene. While cooling down, the button takes no click.
  Image* overlay = nullptr;
  Button* button = nullptr;

  // State.
  bool isCoolDown = false;
  float coolDownDuration = 0.0f;
  float coolDownInitTime = 0.0f;

  // Starts a rest of `duration` seconds and gives every other cool-down under the same root
  // `global` seconds (nothing while already cooling down).
  void Cooldown(float duration, float global);
  // A rest of `duration` seconds given by another cool-down: it starts when this one is not
  // cooling down, or lengthens a shorter rest.
  void GlobalCooldown(float duration);

 protected:
  void Awake() override;
  void Update(float deltaTime) override;

 private:
  float Now() const;
  void Restart(float duration);
  void Show();
};

}  // namespace anvil
