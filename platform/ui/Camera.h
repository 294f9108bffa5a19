#pragma once

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"

namespace anvil {

class Engine;

// The view onto the world objects of a scene (the shop, the street): the camera object's
// world position is the centre of the view, one world unit is `zoom` screen pixels, and the
// view fills the logical screen. The game moves the camera object between its stations; the
// front end draws sprite renderers through it and the EventSystem hits world clickables
// through it.
class Camera : public Component {
 public:
  static constexpr const char* kMainCameraTag = "MainCamera";

  float zoom = 1.0f;
  int depth = 0;  // among several live cameras the deepest one is the main camera

  // Mapping between world positions and screen pixels.
  Vector2 WorldToScreen(const Vector3& world) const;
  Vector3 ScreenToWorld(const Vector2& screen) const;

  // The camera the player looks through: the live camera tagged "MainCamera" in the active
  // scene or the persistent one, else the live camera of greatest depth; none if there is none.
  static Camera* Main(Engine& engine);
};

}  // namespace anvil
