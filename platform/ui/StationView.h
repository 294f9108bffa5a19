#pragma once

#include "platform/events/Event.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"

namespace anvil {

class GameObject;

// The controls of one camera station (the grinding wheel's bar and buttons, the enchanting
// table's button): its `content` is shown while the main camera rests on the station's world
// point and hidden while the camera is away or on its way, so the controls, and the keys on
// their buttons, belong to the station the player looks at. onArrive and onLeave are raised as
// the camera comes to rest there and as it leaves. It sits on an object that stays active (the
// station's canvas). Added by the station builders.
class StationView : public Component {
 public:
  // Set in the scene.
  Vector3 stationPoint;
  GameObject* content = nullptr;
  Event<> onArrive;
  Event<> onLeave;

  // Whether the camera rests on the station.
  bool AtStation() const { return atStation_; }

 protected:
  void Awake() override;
  void Update(float deltaTime) override;

 private:
  bool CameraRestsHere() const;

  bool atStation_ = false;
};

}  // namespace anvil
