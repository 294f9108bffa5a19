#pragma once

#include <string>

#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"

namespace anvil {

class Animator;
class GameManager;
class GameObject;
class OrderManager;

// The greeting area at the counters, reached only by a buyer stepping up to one. A claimed
// buyer who arrives is greeted: it is free on the walking layer again, the customer marker
// blinks (unless it is blinking already), the buyer hears "Greeting", the counters' customer
// buttons show for the occupied counters whose buyers stand there while the camera is at home, and
// the greeting sound plays (a fanfare for a royal buyer). On the greeting area's object, with a
// trigger volume; set up by the street's builder.
class CustomerNotification final : public Component {
 public:
  // Set in the scene.
  GameManager* gameManager = nullptr;
  OrderManager* orderManager = nullptr;
  GameObject* noti_Customer = nullptr;          // the customer marker
  float noti_time = 0.35f;                      // seconds each blink shows or hides it
  std::string playAudio = "Customer_Greeting";  // the greeting's sound group
  static constexpr const char* kRoyalSound = "Adventure_Start";

  // Whether the marker is blinking, and the animation of the last buyer greeted.
  bool customerEnter = false;
  Animator* animator = nullptr;

 protected:
  void OnTriggerEnter(TriggerVolume& other) override;
  void OnDisable() override;

 private:
  Routine Blink();
};

}  // namespace anvil
