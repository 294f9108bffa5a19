#pragma once

#include "adventure/ShieldZones.h"
#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"

namespace anvil {

class GameObject;
class RouletteManager;
class TriggerVolume;

// The roulette's throwing dagger: finds where it landed. Its point carries a small trigger
// area that wakes when the dagger arrives; the first contact with the shield's face fixes it
// to the shield, so that it turns (and comes closer) with it, and tells the roulette; once the
// shield has stopped, the chest zone under the point, if any, is the chest won. A second
// trigger area covers the resting dagger, so that a tap on it is known and throws nothing.
// Made by the roulette's builder on the dagger prop.
class Dagger : public Component {
 public:
  // Set in the scene.
  RouletteManager* rouletteManager = nullptr;
  GameObject* shield = nullptr;
  TriggerVolume* shieldFace = nullptr;
  TriggerVolume* point = nullptr;  // at the blade's point, awake only on arrival
  TriggerVolume* body = nullptr;   // around the resting dagger
  ShieldZones zones;
  float pointLength = 136.0f;  // from the grip (the prop's pivot) to the point, in pixels
  // The shield's final lean, degrees: left while the dagger sits right of the centre.
  float rotateShield_Left = -8.0f;
  float rotateShield_Right = 8.0f;

  // State.
  bool isOn = false;       // the dagger has hit
  bool isSuccess = false;  // a chest was won
  bool isClear = false;    // the shield has stopped

  // The game starts: the flags clear, the dagger rests and can be pointed at.
  void ClearFlags();
  // The dagger leaves its table (its body no longer takes taps), and arrives (its point wakes).
  void Thrown();
  void Arrived();
  // The dagger comes off the shield and its trigger areas sleep.
  void Detach();

  // Where the point is, in the world; where it sits on the shield's face while stuck.
  Vector2 PointPosition() const;
  Vector2 FacePoint() const { return facePoint_; }
  bool stuck() const { return stuck_; }

 protected:
  void Update(float deltaTime) override;
  void OnTriggerEnter(TriggerVolume& other) override;
  void OnTriggerStay(TriggerVolume& other) override;

 private:
  // The point's trigger area follows the blade's angle.
  void AimPoint();
  void FollowShield();
  Vector2 ShieldCentre() const;
  float ShieldTurn() const;
  float ShieldScale() const;

  bool stuck_ = false;
  Vector2 facePoint_;       // the point on the shield's face
  float faceAngle_ = 0.0f;  // the blade's angle on the face
};

}  // namespace anvil
