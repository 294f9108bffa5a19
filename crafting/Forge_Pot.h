#pragma once

#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"

namespace anvil {

class Button;
class Forge_Blow;
class GameObject;
class ParticleHandle;

// The furnace's pot: tapped while the furnace is empty it opens the material panel through
// the bellows; tapped once the metal has risen it pours, with smoke and its sound, and shows
// the poured metal to be taken, blinking a marker over it for a new smith (level 2 or below).
// Holds the bellows (Forge_Blow), which holds it back; both are wired by the furnace's builder.
class Forge_Pot : public Component {
 public:
  static constexpr const char* kPourSound = "Pot_Complete_Sound";

  // Set in the scene.
  Forge_Blow* _Blow = nullptr;
  GameObject* meltedIron = nullptr;
  Button* thisButton = nullptr;
  Button* blowButton = nullptr;
  Button* meltedIronButton = nullptr;
  GameObject* buttonSign = nullptr;
  ParticleHandle* smokeEffect = nullptr;
  float blinkInterval = 0.5f;
  float pourDelay = 0.5f;  // seconds of smoke before the metal lies poured

  // State.
  bool isReady = false;
  bool isCompleted = false;

  // The pot button.
  void PourMeltedIron();

 protected:
  void Awake() override;

 private:
  Routine Blink();
};

}  // namespace anvil
